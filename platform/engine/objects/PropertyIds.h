// The ids of the engine's properties. The low word names the class or plug-in that defines one.
#pragma once

#include <cstdint>

using PropertyId = uint32_t;

namespace prop {

// Every object.
inline constexpr PropertyId kName = 0x1101B;          // text
inline constexpr PropertyId kObjectId = 0x3101B;      // 32-bit integer
inline constexpr PropertyId kPluginType = 0x4101B;    // integer, read-only
inline constexpr PropertyId kContentTable = 0x8101B;  // text: the path of the content table
inline constexpr PropertyId kContentId = 0x9101B;     // content: the picture of a Picture or Background
inline constexpr PropertyId kBinding = 0xA101B;       // hidden text, kept for the player core

// Graphical objects.
inline constexpr PropertyId kX = 0x1101C;
inline constexpr PropertyId kY = 0x2101C;
inline constexpr PropertyId kZOrder = 0x3101C;
inline constexpr PropertyId kVisible = 0x4101C;  // Boolean: shown at the start of a run
inline constexpr PropertyId kWidth = 0x7101C;
inline constexpr PropertyId kHeight = 0x8101C;
inline constexpr PropertyId kKeepAspectRatio = 0x13101C;  // Boolean

// Gizmos, and nothing else.
inline constexpr PropertyId kGizmoBorder = 0x2101D;  // Boolean

// Text.
inline constexpr PropertyId kText = 0x11002;
inline constexpr PropertyId kTextFont = 0x21002;
inline constexpr PropertyId kTextColor = 0x31002;
inline constexpr PropertyId kTextAlignment = 0x41002;  // list: 0 left, 1 centre, 2 right

// Background.
inline constexpr PropertyId kShowPicture = 0x11004;
inline constexpr PropertyId kCenterPicture = 0x21004;
inline constexpr PropertyId kBackgroundColor = 0x31004;

// Button. Its up bitmap is its main content.
inline constexpr PropertyId kButtonCaption = 0x11005;
inline constexpr PropertyId kButtonReadOnly = 0x21005;
inline constexpr PropertyId kButtonContent = 0x31005;  // content set: stands for the next five
inline constexpr PropertyId kButtonUpBitmap = kContentId;
inline constexpr PropertyId kButtonDownBitmap = 0x41005;
inline constexpr PropertyId kButtonReadOnlyBitmap = 0x51005;
inline constexpr PropertyId kButtonUpSound = 0x61005;
inline constexpr PropertyId kButtonDownSound = 0x71005;
inline constexpr PropertyId kButtonCursor = 0x81005;

// Group.
inline constexpr PropertyId kGroupClips = 0x11007;
inline constexpr PropertyId kGroupSticky = 0x21007;
inline constexpr PropertyId kGroupDeletesMembers = 0x31007;

}  // namespace prop
