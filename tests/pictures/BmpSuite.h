// The public-domain bitmap suite in data/bmpsuite: its files, and the reference pictures that show them rightly.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <wincodec.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/support/Sandbox.h"

namespace test::bmpsuite {

struct File {
    std::string name;  // such as "g/pal8.bmp"
    // Every reader must show a good file as one of its references; a questionable one may also be refused.
    bool good = false;
    std::vector<std::string> references;
};

inline std::string PathOf(const std::string& name) {
    return SourcePath("tests/pictures/data/bmpsuite/" + name);
}

inline std::vector<File> Files() {
    std::vector<File> files;
    std::istringstream lines(FileContent(PathOf("references.txt")));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        File file;
        if (!(words >> file.name)) continue;
        file.good = file.name.starts_with("g/");
        for (std::string reference; words >> reference;) file.references.push_back(reference);
        files.push_back(file);
    }
    return files;
}

// A component of a reference's pixel as it looks over white, as the readers show transparency.
inline BYTE OverWhite(BYTE component, BYTE alpha) {
    return static_cast<BYTE>((component * alpha + 255 * (255 - alpha) + 127) / 255);
}

// Read by the system's codec for its kind; empty when that refuses the file.
inline Picture ReadBySystem(const std::string& path) {
    Picture picture;
    const bool initialised = SUCCEEDED(::CoInitialize(nullptr));
    {
        win::ComPtr<IWICImagingFactory> factory;
        win::ComPtr<IWICBitmapDecoder> decoder;
        win::ComPtr<IWICBitmapFrameDecode> frame;
        win::ComPtr<IWICBitmapSource> converted;
        UINT width = 0, height = 0;
        std::vector<BYTE> bgra;
        const bool read =
            SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                         factory.PutVoid())) &&
            SUCCEEDED(factory->CreateDecoderFromFilename(win::ToWide(path).c_str(), nullptr, GENERIC_READ,
                                                         WICDecodeMetadataCacheOnDemand, decoder.Put())) &&
            SUCCEEDED(decoder->GetFrame(0, frame.Put())) &&
            SUCCEEDED(::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), converted.Put())) &&
            SUCCEEDED(converted->GetSize(&width, &height)) && (bgra.resize(size_t{4} * width * height), true) &&
            SUCCEEDED(converted->CopyPixels(nullptr, 4 * width, static_cast<UINT>(bgra.size()), bgra.data()));
        if (read) {
            picture.width = static_cast<int>(width);
            picture.height = static_cast<int>(height);
            for (size_t at = 0; at < bgra.size(); at += 4) {
                const BYTE alpha = bgra[at + 3];
                picture.pixels.push_back(
                    RGB(OverWhite(bgra[at + 2], alpha), OverWhite(bgra[at + 1], alpha), OverWhite(bgra[at], alpha)));
            }
        }
    }
    if (initialised) ::CoUninitialize();
    return picture;
}

inline Picture Reference(const std::string& name) {
    return ReadBySystem(PathOf("reference/" + name));
}

// The largest difference of one component between the two; INT_MAX when their sizes differ.
inline int Difference(const Picture& one, const Picture& other) {
    if (one.width != other.width || one.height != other.height || one.pixels.size() != other.pixels.size())
        return INT_MAX;
    int most = 0;
    for (size_t i = 0; i < one.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            most = std::max(most, std::abs(LOBYTE(one.pixels[i] >> shift) - LOBYTE(other.pixels[i] >> shift)));
        }
    }
    return most;
}

// The least difference from any of the file's references.
inline int DifferenceFromReferences(const File& file, const Picture& picture) {
    int least = INT_MAX;
    for (const std::string& reference : file.references)
        least = std::min(least, Difference(Reference(reference), picture));
    return least;
}

// Components of fewer than 8 bits are widened by repeating their bits, which may differ by one from the references'
// rounding.
constexpr int kTolerance = 1;

// Reads every file of the suite, and each good one cut short, with `read`, which gives an empty picture for one that it
// refuses. Each good file is shown as one of its references; a questionable one, when it is read, has their size, and
// shows one of them when `questionableMatch` is set.
inline void ExpectSuiteRead(const std::function<Picture(const std::string& data)>& read, bool questionableMatch) {
    const std::vector<File> files = Files();
    ASSERT_FALSE(files.empty());
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        const std::string data = FileContent(PathOf(file.name));
        const Picture picture = read(data);
        if (file.good) {
            ASSERT_FALSE(picture.pixels.empty());
            EXPECT_LE(DifferenceFromReferences(file, picture), kTolerance);
            for (const size_t size : {data.size() - 1, data.size() / 2, size_t{60}}) {
                EXPECT_TRUE(read(data.substr(0, size)).pixels.empty()) << "cut to " << size;
            }
        } else if (!picture.pixels.empty() && !file.references.empty()) {
            const Picture reference = Reference(file.references.front());
            EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(reference.width, reference.height));
            if (questionableMatch) {
                EXPECT_LE(DifferenceFromReferences(file, picture), kTolerance);
            }
        }
    }
}

}  // namespace test::bmpsuite
