#pragma once
// A loaded asset: the file's bytes, read once and shared. Text assets (.json, .txt, ...) are read
// as UTF-8 text; binary assets (.png, .bytes, .ogg, ...) as raw bytes. Both keep the content in
// one string, which for a binary asset is a byte container.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind { Text, Binary };

class Asset {
public:
    Asset(std::string name, std::filesystem::path file, AssetKind kind, std::string content)
        : name_(std::move(name)), file_(std::move(file)), kind_(kind), content_(std::move(content)) {}

    // The name it was loaded by: a resource path, or a bundle asset's name.
    const std::string& Name() const { return name_; }
    // The last part of the name: "UI/Icons/Icon_jinbi" is "Icon_jinbi".
    std::string_view OwnName() const {
        const size_t slash = name_.rfind('/');
        return slash == std::string::npos ? std::string_view(name_) : std::string_view(name_).substr(slash + 1);
    }
    const std::filesystem::path& File() const { return file_; }
    AssetKind Kind() const { return kind_; }

    std::string_view Text() const { return content_; }
    std::string_view Bytes() const { return content_; }
    size_t Size() const { return content_.size(); }

private:
    std::string name_;
    std::filesystem::path file_;
    AssetKind kind_;
    std::string content_;
};

}  // namespace engine
