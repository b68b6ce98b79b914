// Where each picture lies in BitmapTable: the first slot of every group, and
// the slots that are drawn by name. A slot's picture is the same in both
// screen classes (the 480-class one twice the size).
#pragma once

#include <cstdint>

#include "app/colour.h"

// The colour the game's pictures leave see-through where they are drawn
// keyed: items and icons, markers and arrows, the snake sheet.
constexpr Colour PictureKey = {255, 204, 255};

// ---- groups, in table order
constexpr std::int32_t SlotMenuArt = 0;               // 0-3; 3 is the title picture
constexpr std::int32_t SlotMenuMascot = 0;
constexpr std::int32_t SlotMenuBackgroundUpper = 1;
constexpr std::int32_t SlotMenuBackgroundLower = 2;
constexpr std::int32_t SlotMenuTitle = 3;
constexpr std::int32_t SlotMenuButtons = 4;           // 4-13: five buttons, two pictures each
constexpr std::int32_t SlotMenuButtonsPressed = 9;    // the five again, pressed or focused
constexpr std::int32_t SlotAreaScenery = 14;          // 14-33: five per area
constexpr std::int32_t AreaScenerySlots = 5;
constexpr std::int32_t SceneryStripBelow = 0;         // offsets within an area's five
constexpr std::int32_t SceneryStripLeft = 1;
constexpr std::int32_t SceneryStripRight = 2;
constexpr std::int32_t SceneryStripAbove = 3;
constexpr std::int32_t SceneryGround = 4;
constexpr std::int32_t SlotBoardObjects = 34;         // 34-83: small obstacles and decorations
constexpr std::int32_t SlotHelpObstacle = 38;         // the stone the easy help shows
// Board objects that the high-score screen's tabs show: each area's own
// marker and a ground tile.
constexpr std::int32_t SlotHighScoreForestTab = 38;
constexpr std::int32_t SlotHighScoreForestGround = 41;
constexpr std::int32_t SlotHighScoreSwampTab = 48;
constexpr std::int32_t SlotHighScoreSwampGround = 54;
constexpr std::int32_t SlotHighScoreCountryGround = 66;
constexpr std::int32_t SlotHighScoreCountryTab = 68;
constexpr std::int32_t SlotHighScoreFrozenTab = 76;
constexpr std::int32_t SlotHighScoreFrozenGround = 80;
constexpr std::int32_t SlotBossRocks = 84;            // 84-87: one per area
constexpr std::int32_t SlotWallPieces = 88;           // 88-119: eight per area
constexpr std::int32_t WallPiecesPerArea = 8;
constexpr std::int32_t SlotAreaMap = 120;             // the 240x240 map picture (file)
constexpr std::int32_t SlotAreaMapSideLeft = 121;
constexpr std::int32_t SlotAreaMapSideRight = 122;
constexpr std::int32_t SlotAreaMapTop = 123;
constexpr std::int32_t SlotAreaMapBottom = 124;
constexpr std::int32_t SlotAreaMapSquare = 125;       // mode 7 only
constexpr std::int32_t SlotRoundPanels = 126;         // 126-129: one per area (files)
constexpr std::int32_t SlotDialogButtonPressed = 130;   // every box button, pressed (blue)
constexpr std::int32_t SlotDialogButtonReleased = 131;  // and released (dark grey)
constexpr std::int32_t SlotLandmarks = 132;           // 132-143: four landmarks, three frames each
constexpr std::int32_t LandmarkFrames = 3;
constexpr std::int32_t SlotLanguagePick = 144;
constexpr std::int32_t SlotKeyboardImages = 145;      // 145-149
constexpr std::int32_t SlotNamePanel = 145;           // the name field white
constexpr std::int32_t SlotKeyboardLetters = 146;
constexpr std::int32_t SlotKeyboardSymbols = 147;
constexpr std::int32_t SlotShiftKeyLit = 148;
constexpr std::int32_t SlotNamePanelSelected = 149;   // the name field black
constexpr std::int32_t SlotDropDownImages = 150;      // 150-158
constexpr std::int32_t SlotComboArrow = 150;
constexpr std::int32_t SlotListBottomLeft = 151;
constexpr std::int32_t SlotListBottomRight = 152;
constexpr std::int32_t SlotListTopLeft = 153;
constexpr std::int32_t SlotListTopRight = 154;
constexpr std::int32_t SlotListLastCapLeft = 155;
constexpr std::int32_t SlotListLastCapRight = 156;
constexpr std::int32_t SlotListFirstCapLeft = 157;
constexpr std::int32_t SlotListFirstCapRight = 158;
constexpr std::int32_t SlotUiIcons = 159;             // 159-177
constexpr std::int32_t SlotExportIcon = 161;
constexpr std::int32_t SlotCheckBox = 162;
constexpr std::int32_t SlotCheckBoxChecked = 163;
constexpr std::int32_t SlotMakerLogo = 166;
constexpr std::int32_t SlotSaveExitIcon = 168;        // the main menu's close icon, the play screen's save and exit
constexpr std::int32_t SlotBackIcon = 171;            // the area map's back icon, the play screen's abandon
constexpr std::int32_t SlotResetScoresIcon = 172;
constexpr std::int32_t SlotScreenCorners = 173;       // 173-176: top left, top right, bottom left, bottom right
constexpr std::int32_t SlotCloseIcon = 177;
constexpr std::int32_t SlotSliderTrack = 178;
constexpr std::int32_t SlotSliderKnob = 179;
constexpr std::int32_t SlotLevelHigh = 180;
constexpr std::int32_t SlotLevelMiddle = 181;
constexpr std::int32_t SlotLevelLow = 182;
constexpr std::int32_t SlotLoudspeaker = 183;
constexpr std::int32_t SlotFrameBottom = 184;
constexpr std::int32_t SlotFrameLeft = 185;
constexpr std::int32_t SlotFrameRight = 186;
constexpr std::int32_t SlotFrameTitle = 187;
constexpr std::int32_t SlotRoundMarkers = 188;        // 188-190: a round's status on the area map,
                                                      // in RoundStatus order
constexpr std::int32_t SlotStatusBar = 191;
constexpr std::int32_t SlotFruitAndItems = 192;       // 192-205
constexpr std::int32_t SlotLifeDots = 206;            // 206-207
constexpr std::int32_t SlotBonusLetters = 208;        // 208-217: five letters, two states
constexpr std::int32_t SlotMultiplierIcons = 218;     // 218-222: x1 to x5
constexpr std::int32_t SlotHighScoreTitles = 223;     // 223-225
constexpr std::int32_t SlotSnakeSheet = 226;
constexpr std::int32_t SlotBonusItems = 228;          // 228-231: extra life, much points, reduce size, letter
constexpr std::int32_t SlotMessageImages = 232;       // 232-238
constexpr std::int32_t SlotStoryEnding = 236;
constexpr std::int32_t SlotStoryIntro = 237;
constexpr std::int32_t SlotMiscImages = 239;          // 239-241
constexpr std::int32_t SlotMenuMarker = 240;

// The four slots of an area's strips and ground: area 1 to 4.
constexpr std::int32_t AreaScenerySlot(std::int32_t area, std::int32_t piece) {
  return SlotAreaScenery + AreaScenerySlots * (area - 1) + piece;
}

// ---- the play screen's icons, banners and result box
constexpr std::int32_t SlotSpeakerOffIcon = SlotUiIcons;        // 159
constexpr std::int32_t SlotSpeakerOnIcon = SlotUiIcons + 1;     // 160
constexpr std::int32_t SlotResultBox = SlotUiIcons + 11;        // 170
constexpr std::int32_t SlotLifeLostBanner = SlotMessageImages;  // 232, ARE YOU READY?
constexpr std::int32_t SlotTimeUpBanner = SlotMessageImages + 1;
constexpr std::int32_t SlotGameOverBanner = SlotMessageImages + 2;
constexpr std::int32_t SlotRoundCompleteBanner = SlotMessageImages + 6;  // 238
