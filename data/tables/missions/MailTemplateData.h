/*
 * Declares a template that joins a mail's text and rewards with enums for its sender, content
 * format and expiry. The enums are stored beside the data they describe, so a reader must check
 * them before interpreting it.
 */
#pragma once
// MailTemplateData: a mail template; no table holds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/missions/MailContentType.h"
#include "data/tables/missions/MailExpireType.h"
#include "data/tables/missions/MailType.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Vantor::Quillan {

// ExpireTimeSpan and ExpireDateTime are both plain members, not alternatives in a variant. A
// record therefore holds both whatever ExpireType says, including Never.
#define QUILLAN_MAIL_TEMPLATE_DATA_MEMBERS(X) \
    X(Field, TemplateID,     std::optional<std::string>) \
    X(Field, Type,           ::Vantor::Quillan::MailType) \
    X(Field, ContentType,    ::Vantor::Quillan::MailContentType) \
    X(Field, ExpireType,     ::Vantor::Quillan::MailExpireType) \
    X(Field, ExpireTimeSpan, engine::TimeSpan) \
    X(Field, ExpireDateTime, engine::DateTime) \
    X(Field, Title,          std::optional<std::string>) \
    X(Field, Content,        std::optional<std::string>) \
    X(OptionalList, Rewards, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>)

class MailTemplateData final : public engine::Object {
    QUILLAN_TABLE_RECORD(MailTemplateData, engine::Object, QUILLAN_MAIL_TEMPLATE_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
