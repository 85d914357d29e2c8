#include "online/panels/DLCManager.h"

#include "data/server/ContentServer.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

QUORVI_COMPONENT(DLCManager);

void DLCManager::Describe(engine::Fields& fields) { fields.Operation("CheckDLC", &DLCManager::CheckDLC); }

engine::Routine DLCManager::Fetch() {
    const engine::HttpRequest request =
        engine::TheWorld().GetHttp().Get(ContentServer::Get().AddressOf("corvane-patch.json"));
    co_await engine::Finished(request);
    engine::LogInfo(">>>>>>>>>>>>>>>>>>>>> WWW {0}: {1}", request.Failed() ? "Error" : "Ok!",
                    request.Failed() ? request.Error() : request.Body());
}
