/*
 * Registers MailTemplateData; its three enums are defined in their own headers.
 */
#include "data/tables/missions/MailTemplateData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MailTemplateData)

}  // namespace Vantor::Quillan
