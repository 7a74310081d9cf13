#include "data/story/Node.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Node)

Node::Node() {
    textType_ = TextType::Model;
    showType_ = ShowType::Paragraph;
    gustureType_ = GustureType::Null;
    wordsPerSecond_ = 50;
    showTime_ = 0.2f;
    reduceMinute_ = 10;
}

}  // namespace Vantor::Quillan
