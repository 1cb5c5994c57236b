#pragma once

// The scenes of the interface that are loaded by name. Screens come from templates instead; see SceneNameMapping.
namespace ScreenNames {

inline constexpr const char* UIControllerScene = "UIControllerScene";
inline constexpr const char* UIScaleScreenName = "UIScaleScene";
inline constexpr const char* LoadingSceneName = "LoadingScene";
inline constexpr const char* MenuSceneName = "MainMenu";

}  // namespace ScreenNames
