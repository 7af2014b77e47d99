// Reads an .ico file, for the preview and for the resources of a distribution executable.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/win/Bytes.h"
#include "platform/win/Handles.h"

enum class IconFault { None, Open, Memory, ShortHeader, UnknownHeader, ShortEntries, Seek, ShortImage };

class IconFile : win::Pinned {
public:
    explicit IconFile(const std::string& path, size_t mostImages = std::numeric_limits<size_t>::max());

    IconFault Fault() const { return m_fault; }
    // After a fault, those that came before it.
    const std::vector<win::ByteView>& Images() const { return m_images; }
    // The RT_GROUP_ICON resource, in which the images have the ids from 1 on.
    const win::Bytes& GroupResource() const { return m_group.Data(); }
    // From the first image. None when there is none, or when it is damaged.
    win::UniqueIcon MakeIcon() const;

private:
    IconFault Parse(size_t mostImages);
    IconFault ParseEntry(win::ByteReader& entries);

    win::Bytes m_bytes;
    std::vector<win::ByteView> m_images;  // point into m_bytes
    win::ByteWriter m_group;
    IconFault m_fault = IconFault::Open;
};
