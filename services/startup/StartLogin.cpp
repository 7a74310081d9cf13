#include "services/startup/StartLogin.h"

#include "engine/core/TypeBuilder.h"
#include "services/startup/LoginSteps.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(StartLogin)

void StartLogin::StartTask() { RunRoutine(LoadingAsync()); }

engine::Routine StartLogin::LoadingAsync() {
    (parts_.network ? *parts_.network : NetworkCore::Instance()).Init();
    co_await LoginSteps::RequestDocuments(parts_.hub ? *parts_.hub : ClientService::Instance());
    LoginSteps::BeginGame(parts_.beginGame);
    done_ = true;
    progress_ = 1;
}

}  // namespace Vantor::Quillan
