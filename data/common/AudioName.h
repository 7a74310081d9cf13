#pragma once
// The names of the shipped audio clips that several parts of the game play; each equals its name.

namespace Vantor::Quillan {

struct AudioName {
    // The music the home screen fades in when it opens.
    static constexpr const char* bgm_quorrenmist = "bgm_quorrenmist";
    static constexpr const char* YX_LiaoTianRiChang = "YX_LiaoTianRiChang";
    static constexpr const char* YX_ErJiAnNiu = "YX_ErJiAnNiu";
    static constexpr const char* YX_FanHui = "YX_FanHui";
    static constexpr const char* YX_FouDing = "YX_FouDing";
    static constexpr const char* YX_QueDing = "YX_QueDing";
    static constexpr const char* YX_TanKuang = "YX_TanKuang";
    // Played when the companion's model is touched.
    static constexpr const char* YX_Touch = "YX_Touch";
    static constexpr const char* YX_FanShu = "YX_FanShu";
};

}  // namespace Vantor::Quillan
