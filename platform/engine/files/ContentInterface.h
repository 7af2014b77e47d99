// What the managers of page files and content tables have in common.
#pragma once

class ContentInterface {
public:
    virtual ~ContentInterface() = default;
    // Reads the file. False, with nothing changed, when it is missing, damaged or foreign.
    virtual bool load() = 0;
    // Writes the file. False, with the old file intact, when that fails.
    virtual bool update() = 0;
};
