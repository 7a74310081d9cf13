#include "framework/localization/Translation.h"

namespace Vantor {

ENGINE_REGISTER(Translation)

void Translation::Describe(engine::TypeBuilder<Translation>& t) {
    t.Field("id", &Translation::id);
    t.Field("key", &Translation::key);
    t.Field("chs", &Translation::chs);
    t.Field("enu", &Translation::enu);
    t.Field("cht", &Translation::cht);
    t.Field("jpn", &Translation::jpn);
    t.Field("fra", &Translation::fra);
    t.Field("deu", &Translation::deu);
    t.Field("spa", &Translation::spa);
    t.Field("por", &Translation::por);
}

std::optional<std::string> Translation::operator[](Language language) const {
    switch (language) {
        case Language::CHS: return chs;
        case Language::CHT: return cht;
        case Language::JPN: return jpn;
        case Language::ENU: return enu;
        case Language::FRA: return fra;
        case Language::DEU: return deu;
        case Language::SPA: return spa;
        case Language::POR: return por;
    }
    return std::nullopt;
}

}  // namespace Vantor
