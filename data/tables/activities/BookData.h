#pragma once
// BookData: a book: the hours and materials a study takes, its rewards and the proficiency each study
// gains.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/activities/MaterialConfigItem.h"
#include "data/tables/Reward.h"
#include "data/tables/activities/SubjectType.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"
#include "framework/loading/ListDataColumn.h"

namespace Vantor::Quillan {

#define QUILLAN_BOOK_DATA_MEMBERS(X) \
    X(Field, BookId,                std::optional<std::string>) \
    X(Field, Name,                  std::optional<std::string>) \
    X(Field, SubjectType,           ::Vantor::Quillan::SubjectType) \
    X(Field, IconName,              std::optional<std::string>) \
    X(Field, Introduction,          std::optional<std::string>) \
    X(Field, SpendHours,            float) \
    X(OptionalList, Materials,      engine::List<std::shared_ptr<::Vantor::Quillan::MaterialConfigItem>>) \
    X(OptionalList, RewardList,     engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>) \
    X(OptionalRecord, Proficiencys, ::Vantor::ListDataColumn<float>) \
    X(Field, TotalProficiency,      float) \
    X(Field, UnlockSection,         std::optional<std::string>)

class BookData final : public engine::Object {
    QUILLAN_TABLE_RECORD(BookData, engine::Object, QUILLAN_BOOK_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
