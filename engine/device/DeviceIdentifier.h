#pragma once
// The device identifier: 32 random hexadecimal digits, made on the first start and kept in the
// data folder, so the same installation always presents the same identifier (the online login
// uses it). A kept file that does not hold a valid identifier is replaced with a new one.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/FileResult.h"
#include "engine/io/IFileSystem.h"

namespace engine {

class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "DeviceIdentifier.txt";

    // The kept identifier, or a new one written atomically to the folder.
    static FileResult<std::string> LoadOrCreate(IFileSystem& files, const std::filesystem::path& folder);

    // The identifier of the data folder, loaded once per process. When it cannot be kept, an error
    // is logged and a fresh identifier serves for this run.
    static std::string Current();

    static std::string Generate();
    static bool IsValid(std::string_view identifier);
    // The identifier as a log line may show it: its first four characters and "…". It is the
    // online login's credential, so it is never logged whole.
    static std::string Masked(std::string_view identifier);
};

}  // namespace engine
