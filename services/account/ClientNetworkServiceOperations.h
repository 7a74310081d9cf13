#pragma once
// The answers of the account, mail and cloud protocol (IClientNetworkService), in declaration
// order: the table from which ClientNetworkService's events, raise methods and network handlers
// and ClientNetworkServiceMsgType are generated (the shape is ServiceOperation.h's). Five names
// (ReplyCreateAccount, ReplyLogin, ReplyLogout, ReplySetUsername, ReplySetUserIcon) are game
// answers too, with the same identifier and another payload.
//
// The four data pushes hand on the rest of the message unread: their contents are the server's.

#include <cstdint>
#include <string>

#include "data/common/AccountResult.h"
#include "data/common/CloudStorageResult.h"
#include "data/common/GameStateResult.h"
#include "data/common/LoginResult.h"
#include "data/common/MailResult.h"
#include "data/common/ServiceMailResult.h"
#include "services/client/LoginReplyMessage.h"
#include "services/client/ServiceArgument.h"
#include "services/client/SystemEventMessage.h"
#include "services/save/CloudDocumentPackage.h"

#define QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS(OP)                                                              \
    OP(ReplyCreateAccount,         39017, (AccountResult, result))                                                 \
    OP(ReplyLogin,                 60295, (LoginResult, result), (Record<LoginReplyMessage>, reply))               \
    OP(ReplyLogout,                46145, (LoginResult, result))                                                   \
    OP(ReplyReconnect,             55608, (LoginResult, result))                                                   \
    OP(ReplyGetServerVersion,      23190, (int32_t, versionCode))                                                  \
    OP(ReplySetUsername,           38905, (AccountResult, result))                                                 \
    OP(ReplySetUserIcon,           17426, (AccountResult, result))                                                 \
    OP(ReplySetPlayerLevel,        55331, (GameStateResult, result))                                               \
    OP(ReplySetDeviceToken,        49423, (AccountResult, result))                                                 \
    OP(ReplySetPlatformInfo,        6290, (AccountResult, result))                                                 \
    OP(PushAccountData,            47000, (ChangeSet, buffer))                                                     \
    OP(PushGameStateData,          29861, (ChangeSet, buffer))                                                     \
    OP(PushMailboxData,            18766, (ChangeSet, buffer))                                                     \
    OP(PushSocialData,             18156, (ChangeSet, buffer))                                                     \
    OP(PushSystemEvent,            58754, (Record<SystemEventMessage>, msg))                                       \
    OP(ReplyReadMail,              55693, (MailResult, result), (int32_t, mailID))                                 \
    OP(ReplySendServiceMail,        8785, (ServiceMailResult, result))                                             \
    OP(ReplyDownloadCloudDocument,  1391, (CloudStorageResult, result), (Record<CloudDocumentPackage>, package))   \
    OP(ReplyUploadCloudDocument,   50946, (CloudStorageResult, result))                                            \
    OP(ReplySyncCloudDocument,     15988, (CloudStorageResult, result))
