#include "framework/binding/StyleSetter.h"

namespace Vantor {

ENGINE_REGISTER(StyleSetter)

void StyleSetter::Describe(engine::TypeBuilder<StyleSetter>& t) {
    t.Field("targetPath", &StyleSetter::targetPath);
    t.Field("value", &StyleSetter::value);
}

}  // namespace Vantor
