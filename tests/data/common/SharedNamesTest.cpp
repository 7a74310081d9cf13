#include <gtest/gtest.h>

#include <string>

#include "data/common/AudioName.h"
#include "data/common/AudioNameAttribute.h"
#include "data/common/SettingPreferenceKeys.h"

namespace Vantor::Quillan {
namespace {

// Stored preferences and shipped clips are found by these texts: each must equal its own name.
TEST(SharedNames, EachEqualsItsOwnName) {
#define QUILLAN_EXPECT_OWN_NAME(Holder, Name) EXPECT_EQ(std::string(Holder::Name), #Name)
    QUILLAN_EXPECT_OWN_NAME(SettingPreferenceKeys, MusicVolumeKey);
    QUILLAN_EXPECT_OWN_NAME(SettingPreferenceKeys, SoundVolumeKey);
    QUILLAN_EXPECT_OWN_NAME(SettingPreferenceKeys, VoiceVolumeKey);
    QUILLAN_EXPECT_OWN_NAME(SettingPreferenceKeys, AutoSkipVolumeKey);
    QUILLAN_EXPECT_OWN_NAME(SettingPreferenceKeys, ShowWordsVolumeKey);
    QUILLAN_EXPECT_OWN_NAME(SettingPreferenceKeys, BGMIndexKey);
    QUILLAN_EXPECT_OWN_NAME(AudioName, bgm_quorrenmist);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_LiaoTianRiChang);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_ErJiAnNiu);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_FanHui);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_FouDing);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_QueDing);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_TanKuang);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_Touch);
    QUILLAN_EXPECT_OWN_NAME(AudioName, YX_FanShu);
#undef QUILLAN_EXPECT_OWN_NAME
    EXPECT_EQ(static_cast<int>(AudioNameAttribute().usage), 0);
    EXPECT_EQ(AudioNameAttribute(AudioUsage::Common).Value().As<int32_t>(), 3);
}

}  // namespace
}  // namespace Vantor::Quillan
