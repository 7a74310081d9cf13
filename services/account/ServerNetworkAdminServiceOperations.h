#pragma once
// The administrative messages of the account protocol. They have identifiers only: nothing in the
// app sends or handles them.

#define QUILLAN_SERVER_NETWORK_ADMIN_SERVICE_OPERATIONS(OP) \
    OP(AdminRPC0, 13126)                                    \
    OP(AdminRPC1, 62343)                                    \
    OP(AdminRPC2, 62151)
