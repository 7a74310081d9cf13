#pragma once
// BundleLoader: where the asset bundles come from, and whether the source's manifest (its list of
// bundles) is held. A source is a folder (a path, or a "file://" address) or a web address; the
// development server is the shipped assets folder itself, where each bundle is a folder
// (AssetBundleFolder). Initialize loads the manifest: a folder source holds one when the folder
// exists, a web source when "<address>manifest" answers with content.
//
//     BundleLoader& loader = BundleLoader::Instance();
//     loader.SetSource("https://cdn.example/bundles/v100/");
//     auto loading = loader.Initialize();           // wait on it when not null
//     ... loader.HasManifest()
//
// Tests install a loader of their own (Install). Main thread only.

#include <memory>
#include <string>

#include "engine/routines/IAsyncOperation.h"
#include "engine/web/WebRequestOperation.h"

namespace engine {

class BundleLoader {
public:
    static constexpr const char* ManifestName = "manifest";

    // The process-wide loader, made on first use unless one was installed.
    static BundleLoader& Instance();
    static void Install(std::shared_ptr<BundleLoader> loader);

    virtual ~BundleLoader() = default;

    // Only errors of the loader are logged.
    virtual void SetErrorsOnly(bool errorsOnly) { errorsOnly_ = errorsOnly; }
    bool ErrorsOnly() const { return errorsOnly_; }

    virtual void SetSource(std::string address);
    virtual void UseDevelopmentServer();
    // Null when it finished at once.
    virtual std::shared_ptr<IAsyncOperation> Initialize();
    virtual bool HasManifest() const;
    // Forgets the source and its manifest.
    virtual void Reset();

    const std::string& Source() const { return source_; }

private:
    std::string source_;
    bool development_ = false;
    bool errorsOnly_ = false;
    bool folderManifest_ = false;
    std::shared_ptr<WebRequestOperation> request_;
};

}  // namespace engine
