// The categories under which editors show properties. Help finds its topics by these texts.
#pragma once

namespace category {

inline constexpr char kId[] = "ID";
inline constexpr char kContent[] = "Content";
inline constexpr char kGeneral[] = "General";
inline constexpr char kPosition[] = "Position";
inline constexpr char kSize[] = "Size";
inline constexpr char kMembers[] = "Members";
inline constexpr char kBackground[] = "Background";
inline constexpr char kButton[] = "Button";
inline constexpr char kStaticText[] = "Static Text";
inline constexpr char kBorder[] = "Border";

}  // namespace category
