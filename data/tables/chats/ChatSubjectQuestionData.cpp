/*
 * Registers ChatSubjectQuestionData, the element type of CustomChatContainer's Questions.
 */
#include "data/tables/chats/ChatSubjectQuestionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChatSubjectQuestionData)

}  // namespace Vantor::Quillan
