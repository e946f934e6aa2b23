// The host activity as the game sees it: the methods it offers, spelled
// exactly as the host spells them (misspellings included), the answers it
// sends back, and the scene objects those answers are addressed to.
// Content, the desktop host and the tests all take the names from here.
#pragma once

namespace host_method {

// Called directly by the shell and the range, beside the facades.
// Argument: "" for Vibrate and Flash (the range's moon-clip loader passes
// "2" to Vibrate); none for the permission calls and checkInstApps; the
// event text for the four analytics methods; "" for ShowRewardVide0.
inline constexpr char Vibrate[] = "Vibrate";
inline constexpr char Flash[] = "Flash";
inline constexpr char HasCameraaPremission[] = "HasCameraaPremission";  // returns a bool
inline constexpr char RequestCameraPremission[] = "RequestCameraPremission";
inline constexpr char checkInstApps[] = "checkInstApps";
inline constexpr char callFlurry_single[] = "callFlurry_single";
inline constexpr char callFlurry_2[] = "callFlurry_2";
inline constexpr char callFlurry[] = "callFlurry";  // the range's events
inline constexpr char ShowRewardVide0[] = "ShowRewardVide0";

// The advertising facades (Ads, AdManager). One text: ShowBanner,
// HideBanner (""), ShowInterstitial, HaveWW (""), ShowVideo, FlurryCall,
// FlurryCall2; no argument: ShowInterstitial_NoAdmob, ShowExitPanel, Share,
// MoreGames, Rate, RateOnBack, showPrivacyPolicy, showCS; both forms:
// ShowStartInterstital.
inline constexpr char ShowBanner[] = "ShowBanner";
inline constexpr char HideBanner[] = "HideBanner";
inline constexpr char ShowInterstitial[] = "ShowInterstitial";
inline constexpr char ShowStartInterstital[] = "ShowStartInterstital";
inline constexpr char ShowInterstitial_NoAdmob[] = "ShowInterstitial_NoAdmob";
inline constexpr char HaveWW[] = "HaveWW";
inline constexpr char ShowVideo[] = "ShowVideo";
inline constexpr char ShowExitPanel[] = "ShowExitPanel";
inline constexpr char FlurryCall[] = "FlurryCall";
inline constexpr char FlurryCall2[] = "FlurryCall2";
inline constexpr char Share[] = "Share";
inline constexpr char MoreGames[] = "MoreGames";
inline constexpr char Rate[] = "Rate";
inline constexpr char RateOnBack[] = "RateOnBack";
inline constexpr char showPrivacyPolicy[] = "showPrivacyPolicy";
inline constexpr char showCS[] = "showCS";

// Native advertisement cards. SetNativeAdsPath takes the folder; the others
// take nothing; IsNativeAdLoaded returns a bool.
inline constexpr char SetNativeAdsPath[] = "SetNativeAdsPath";
inline constexpr char refresh_Native_AdMob[] = "refresh_Native_AdMob";
inline constexpr char IsNativeAdLoaded[] = "IsNativeAdLoaded";
inline constexpr char prikaziNativeP[] = "prikaziNativeP";
inline constexpr char DeleteNativeAdsContent[] = "DeleteNativeAdsContent";

// Leaderboard and notification. LogIn and LogOut take "", SetIconPath the
// folder, LeaderboardOpen the board in decimal digits, AddScore
// score + "_" + board; SetNotification nothing.
inline constexpr char LogIn[] = "LogIn";
inline constexpr char LogOut[] = "LogOut";
inline constexpr char SetIconPath[] = "SetIconPath";
inline constexpr char LeaderboardOpen[] = "LeaderboardOpen";
inline constexpr char AddScore[] = "AddScore";
inline constexpr char SetNotification[] = "SetNotification";

}  // namespace host_method

// The display queries of the device-kind check, as chains for queryInt.
namespace host_query {
inline constexpr char DisplayRotation[] = "getSystemService(window).getDefaultDisplay().getRotation()";
inline constexpr char ConfigurationOrientation[] = "getResources().getConfiguration().orientation";
}  // namespace host_query

// Answers of the host: operations called by name, with one text, on the
// object named in host_object.
namespace host_answer {
// To the shell.
inline constexpr char GivePremissionToCameraFromAS[] = "GivePremissionToCameraFromAS";  // "true" / "false"
inline constexpr char OpenNotifPanel[] = "OpenNotifPanel";
inline constexpr char InstalledApps[] = "InstalledApps";  // package ids joined by "*"
inline constexpr char nastaviContinueIzAS[] = "nastaviContinueIzAS";
inline constexpr char IzAS_statusRewardVideo[] = "IzAS_statusRewardVideo";  // "ima": a video is there
inline constexpr char IzAS_OdgledaoVideo[] = "IzAS_OdgledaoVideo";
inline constexpr char onIncomplete[] = "onIncomplete";
inline constexpr char TurnOnCS[] = "TurnOnCS";  // "true" or another text
inline constexpr char SetLanguage[] =
    "SetLanguage";  // a localisation table (TextManager) or a language code (Ads)
// To the facades.
inline constexpr char SetVideoTrue[] = "SetVideoTrue";
inline constexpr char VideoEndedGood[] = "VideoEndedGood";  // the video's label
inline constexpr char NoExitPanelAd[] = "NoExitPanelAd";
// To the native cards.
inline constexpr char SetNativeAdsPath[] = "SetNativeAdsPath";
inline constexpr char GetNativeAdContent[] = "GetNativeAdContent";  // "headline*body*cta"
// To the leaderboard.
inline constexpr char IsLogIn[] = "IsLogIn";  // the player's display name
inline constexpr char LogOut[] = "LogOut";
inline constexpr char UpdatePic[] = "UpdatePic";  // the picture's file name without ".png"
}  // namespace host_answer

// The scene objects the host addresses, named after the component each
// carries; they must be active to receive an answer.
namespace host_object {
inline constexpr char Ads[] = "Ads";                          // surviving root, made in the loader scene
inline constexpr char GameModeSelection[] = "GameMode";       // surviving root, made in the loader scene
inline constexpr char AdManager[] = "AdManager";              // one in each mini-game scene
inline constexpr char NativeADControl[] = "NativeADControl";  // menu scene
inline constexpr char LeaderBoard[] = "LeaderBoard";          // menu scene
inline constexpr char start_init[] = "_init_menu";            // menu scene
inline constexpr char _initScript_globalVar[] = "GlobalVar";  // menu scene, never switched off
inline constexpr char ZSound[] = "ZSound";                    // menu scene
inline constexpr char Panel_Main_Menu2[] = "PanelMenu2";      // menu scene, the weapon carousel
inline constexpr char LevelAsyncLoading[] = "Loader";         // loader scene
inline constexpr char TextManager[] = "_LNG";                 // surviving root
}  // namespace host_object
