#include "framework/utility/FileUtility.h"

#include <algorithm>
#include <string>

namespace Vantor {

engine::FileStatus FileUtility::PrepareOutputPath(const std::filesystem::path& path, engine::IFileSystem& files) {
    const std::filesystem::path folder = path.parent_path();
    if (folder.empty() || files.IsFolder(folder)) return engine::FileOk();
    return files.MakeFolders(folder);
}

engine::FileStatus FileUtility::SaveToJson(const engine::Object& obj, const std::filesystem::path& path,
                                           engine::IFileSystem& files) {
    const std::string text = JsonExtension::ToJson(obj, JsonFormatting::Indented, JsonEnums::Names);
    if (auto prepared = PrepareOutputPath(path, files); !prepared) return prepared;
    return files.WriteAtomically(path, text);
}

engine::FileStatus FileUtility::GetFileListFromDirectory(const std::filesystem::path& targetDirectory,
                                                         std::vector<std::filesystem::path>& fileList,
                                                         engine::IFileSystem& files) {
    auto names = files.ListFolder(targetDirectory);
    if (!names) return names.Error();
    std::vector<std::filesystem::path> folders;
    for (const std::string& name : names.Value()) {
        std::filesystem::path entry = targetDirectory / name;
        if (files.IsFolder(entry)) {
            folders.push_back(std::move(entry));
        } else if (std::find(fileList.begin(), fileList.end(), entry) == fileList.end()) {
            fileList.push_back(std::move(entry));
        }
    }
    for (const std::filesystem::path& folder : folders) {
        if (auto walked = GetFileListFromDirectory(folder, fileList, files); !walked) return walked;
    }
    return engine::FileOk();
}

}  // namespace Vantor
