// The names of the families, classes and members that every database starts with.
#pragma once

namespace schema {

// KeyedCollection::Find compares with strcmp, so case counts: "SystemCF" does not match this name.
inline constexpr char kSystemFamily[] = "systemCF";
inline constexpr char kUserFamily[] = "userCF";
inline constexpr char kLibraryFamily[] = "varolibCF";
inline constexpr char kMediaFamily[] = "mediaCF";

inline constexpr char kName[] = "Name";

inline constexpr char kApplicationClass[] = "Application";
inline constexpr char kScenes[] = "Scenes";
// Some texts have a leading x that the constant's name drops: kScenes is "Scenes" but kQueries is
// "xQueries". The text cannot be derived from the identifier.
inline constexpr char kQueries[] = "xQueries";
inline constexpr char kPreferences[] = "xPreferences";
inline constexpr char kHtmlPage[] = "HTMLPage";
inline constexpr char kInitApplication[] = "initApplication";

inline constexpr char kSceneClass[] = "Scene";
inline constexpr char kDescription[] = "Description";
inline constexpr char kOwningApplication[] = "xOwningApplication";
inline constexpr char kPalette[] = "xPalette";
inline constexpr char kSdt[] = "xSDT";
inline constexpr char kOidGot[] = "xOIDGOT";
inline constexpr char kSdo[] = "xSDO";
// Differs from kOidGot only by the missing final T, so a mix-up still compiles.
inline constexpr char kOidGo[] = "xOIDGO";
inline constexpr char kMaps[] = "xMaps";
inline constexpr char kSceneContent[] = "xSceneContent";
inline constexpr char kInitScene[] = "initScene";

inline constexpr char kMapClass[] = "xMap";
inline constexpr char kMapData[] = "Data";

inline constexpr char kMMFileClass[] = "MMFile";
inline constexpr char kComponentName[] = "ComponentName";
inline constexpr char kMinorType[] = "MinorType";
inline constexpr char kImageClass[] = "Image";
inline constexpr char kVideoClass[] = "Video";
// MMType has no code of its own for MovVideo, MpegVideo or MidiAudio, so a multimedia type alone
// does not name these classes.
inline constexpr char kMovVideoClass[] = "MovVideo";
inline constexpr char kMpegVideoClass[] = "MpegVideo";
inline constexpr char kTextClass[] = "Text";
inline constexpr char kAudioClass[] = "Audio";
inline constexpr char kMidiAudioClass[] = "MidiAudio";
inline constexpr char kOleObjectClass[] = "OleObject";
inline constexpr char kBitmap[] = "Bitmap";
// Ends in the whole text of kBitmap, so only a comparison of full names keeps the two apart.
inline constexpr char kClassBitmap[] = "ClassBitmap";

}  // namespace schema
