#pragma once
// RequestRecorder: the server service a game screen's requests reach in the tests: each request is
// noted as RecordingServerService notes it ("SaveCurrentNode(node=(object))") and handed on to
// the next service, the rules' request queue, so it still runs a frame later as in the game.

#include "services/client/IServerService.h"
#include "tests/support/RecordingServerService.h"

namespace Vantor::Quillan {

class RequestRecorder final : public RecordingServerService {
public:
    explicit RequestRecorder(IServerService& next) : next_(next) {}

#define QUILLAN_FORWARDED_REQUEST(OpName, Id, ...)                                                  \
    void OpName(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) override {                                 \
        RecordingServerService::OpName(QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__));                \
        next_.OpName(QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__));                                  \
    }
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_FORWARDED_REQUEST)
#undef QUILLAN_FORWARDED_REQUEST

private:
    IServerService& next_;
};

}  // namespace Vantor::Quillan
