#pragma once
// AssetChecker: checks the game's content in an assets folder by loading it the way the game
// does (the static tables through the data loader and GameDataSet, the new-player template as
// NewUserData, the story through AllGameData, the scenes of the scene list built by the scene
// loader without coming to life) and then following its references and counting what the rules
// pick from. The two engine data assets without loaders of their own, the city codes and the
// advertisement configuration, are checked against their records' shapes.
//
//     const AssetReport report = AssetChecker::Check("assets");
//     report.Print(std::cout);
//
// Every problem is reported, not only the first; an asset that does not load is one problem and
// the checks that need it are left out. The folder's files are only read.

#include <filesystem>

#include "check/AssetReport.h"

namespace Vantor::Quillan {

class AssetChecker {
public:
    static AssetReport Check(const std::filesystem::path& assets);
};

}  // namespace Vantor::Quillan
