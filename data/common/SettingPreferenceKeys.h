#pragma once
// The keys under which the player's settings live in the preference store; each equals its name.

namespace Vantor::Quillan {

struct SettingPreferenceKeys {
    static constexpr const char* MusicVolumeKey = "MusicVolumeKey";
    static constexpr const char* SoundVolumeKey = "SoundVolumeKey";
    static constexpr const char* VoiceVolumeKey = "VoiceVolumeKey";
    static constexpr const char* AutoSkipVolumeKey = "AutoSkipVolumeKey";
    static constexpr const char* ShowWordsVolumeKey = "ShowWordsVolumeKey";
    static constexpr const char* BGMIndexKey = "BGMIndexKey";
};

}  // namespace Vantor::Quillan
