#pragma once
// ViewAdReplyMessage: what watching an advertisement of a category gave.

#include <memory>

#include "data/common/AdCategory.h"
#include "data/tables/Reward.h"
#include "engine/core/List.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_VIEW_AD_REPLY_MESSAGE(X) \
    X(Field, Category, ::Vantor::Quillan::AdCategory)                            \
    X(List, EntryList, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>)

class ViewAdReplyMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(ViewAdReplyMessage, QUILLAN_VIEW_AD_REPLY_MESSAGE)
};

}  // namespace Vantor::Quillan
