// The picture behind a content property of an object. A file is decoded once, for all objects that show it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/engine/objects/KFObject.h"

struct DecodedPicture;

class ContentPicture {
public:
    enum class Fit { Stretch, Center };

    ContentPicture(const KFObject& owner, PropertyId property) : m_owner(owner), m_property(property) {}

    bool IsSet() const { return m_owner.GetInteger(m_property) != 0; }
    // Without content, or with content that is missing or undecodable, it paints an empty frame.
    void Paint(HDC dc, const RECT& bounds, Fit fit = Fit::Stretch);
    // The owner passes its own notice on.
    void OnPropertyStored(PropertyId id);

private:
    const DecodedPicture* Picture();

    const KFObject& m_owner;
    PropertyId m_property;
    std::shared_ptr<DecodedPicture> m_picture;
    unsigned m_checkedRound = 0;
};

// Has every picture look at its next paint whether its file has changed, appeared or gone.
void RecheckContentFiles();
// For a file that is known to have changed, whatever its time says.
void ForgetDecodedPicture(const std::string& path);
