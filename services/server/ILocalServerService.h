#pragma once
// What the local host needs of the rules service that owns the documents: the hub it answers
// through, bringing it up, its requests (which the host puts behind the request queue), the final
// save, and letting it go. The rules service implements it beside its requests.

#include "services/client/ClientService.h"
#include "services/client/IServerService.h"

namespace Vantor::Quillan {

class ILocalServerService {
public:
    virtual ~ILocalServerService() = default;

    // Where every reply and push goes; given before Init.
    virtual void SetClientService(ClientService& hub) = 0;
    // Loads or creates the save, loads the static tables, takes the documents.
    virtual void Init() = 0;
    // The rules' own requests (the service itself).
    virtual IServerService& Requests() = 0;
    // Saves the documents one last time.
    virtual void EndGame() = 0;
    // Releases the static data and stops the save writer.
    virtual void Shutdown() = 0;
};

}  // namespace Vantor::Quillan
