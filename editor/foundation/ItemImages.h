// The cells of the two image strips from which every tree and list takes its pictures.
#pragma once

#include <windows.h>

constexpr int kItemImageSize = 16;
constexpr COLORREF kItemImageMask = RGB(0xFE, 0xFE, 0xFE);

// Cells of IDB_ITEM_IMAGES. Plain integers, since the controls and the player core pass them around as such.
namespace ItemImage {
enum : int {
    Callback = -1,  // I_IMAGECALLBACK: a "More..." item, which fetches the next page when it is first drawn
    More = 0,
    String = 1,
    Unknown = 2,
    Character = 3,
    Integer = 4,
    Instance = 5,
    Real = 6,
    ByteSequence = 7,
    Class = 8,
    Method = 9,
    Collection = 10,
    Folder = 11,
    OpenFolder = 12,
    Empty = 13,  // the "<No ...>" line of a group without members
    Superclass = 14,
    Picture = 15,
    Video = 16,
    Audio = 17,
    OleObject = 18,
    Text = 19,
    MultimediaClass = 20,
    Decimal = 21,
    Boolean = 22,
    Application = 23,
    Scene = 24,
    SceneObject = 25,  // also the line that says a class is not built
    InstanceSet = 26,
    Query = 27,
    Colour = 28,
    List = 29,
    Font = 30,
    Content = 31,
    Widget = 32,
    Date = 33,
};
}  // namespace ItemImage

// Cells of IDB_STATE_IMAGES. The first three are bits, and cells 1 to 7 show their combinations.
namespace StateImage {
enum : int {
    None = 0,
    Inherited = 1,
    Mandatory = 2,
    Locked = 4,
    Blank = 8,  // an editable item or a built class: keeps the indent and shows nothing
    Ready = 9,
    BuildStateUnknown = 10,
    Unbuilt = 11,
    MandatoryMissing = 12,
    Unique = 13,
};
}  // namespace StateImage

// The state of a refresh node for an editable item. Alone it shows as StateImage::Blank; with state bits added, as
// those bits.
constexpr int kEditableState = 0x4000;

constexpr int StateImageOf(UINT_PTR nodeState) {
    constexpr UINT_PTR kStateImageBits = 0xF;
    return nodeState == kEditableState ? StateImage::Blank : static_cast<int>(nodeState & kStateImageBits);
}
