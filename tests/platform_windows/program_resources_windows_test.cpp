// The resources linked into halvane.exe, read back as Explorer reads them: the version
// information (GetFileVersionInfo), the icon (ExtractIconEx, and its sizes in the icon group) and
// the application manifest.
#include <windows.h>
// shellapi.h needs the declarations of windows.h first.
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include <QString>
#include <QStringList>

namespace halvane {
namespace {

// The program file as Windows names it (the build passes its path on the build machine).
std::wstring programFile() {
    // The build passes a path that may start with '/', which no Win32 call takes as it stands, so
    // it is turned into a drive path here.
    QString path = QStringLiteral(HALVANE_PROGRAM_FILE);
    if (path.startsWith(QLatin1Char('/'))) {
        path.prepend(QStringLiteral("Z:"));  // Wine's drive for the host's root
    }
    // Every '/' becomes '\\' before the path reaches the wide-string Win32 calls; for example
    // "/build/halvane.exe" becomes "Z:\\build\\halvane.exe".
    return path.replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
}

#pragma pack(push, 2)
// Mirrors one entry of an RT_GROUP_ICON resource, which is 14 bytes (1+1+1+1+2+2+4+2). Without
// pack(2) the DWORD would be padded and the struct would be 16 bytes, so every entry after the
// first would be read at the wrong offset.
struct IconGroupEntry {  // GRPICONDIRENTRY
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(ProgramResources, VersionInformationNamesTheProgramAndItsVersion) {
    const std::wstring file = programFile();
    DWORD handle = 0;
    // A size of 0 means the file holds no version resource. The handle output is not used.
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    ASSERT_GT(size, 0u) << "no version information, error " << GetLastError();
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root block "\\" gives the VS_FIXEDFILEINFO structure.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // HALVANE_VERSION must be "major.minor.patch". For "1.4.2", dwFileVersionMS is 0x00010004 and
    // the high word of dwFileVersionLS is 2. The low word, the build number, is not checked.
    const QStringList parts = QStringLiteral(HALVANE_VERSION).split(QLatin1Char('.'));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), parts[0].toUInt());
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), parts[1].toUInt());
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), parts[2].toUInt());
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // Reads a string from the 0409 (US English) / 04B0 (Unicode) string table. A missing entry
    // gives an empty QString, so the CompanyName check fails whether the entry is absent or empty.
    const auto text = [&](const wchar_t* name) {
        wchar_t* value = nullptr;
        UINT chars = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &chars)) {
            return QString();
        }
        return QString::fromWCharArray(value);
    };
    EXPECT_EQ(text(L"ProductName"), QStringLiteral("Halvane"));
    EXPECT_EQ(text(L"ProductVersion"), QStringLiteral(HALVANE_VERSION));
    EXPECT_EQ(text(L"OriginalFilename"), QStringLiteral("halvane.exe"));
    EXPECT_FALSE(text(L"CompanyName").isEmpty());
}

TEST(ProgramResources, TheIconComesInEverySizeFrom16To256Pixels) {
    const std::wstring file = programFile();
    // With index -1 and no output arrays, ExtractIconEx returns the number of icons in the file.
    EXPECT_EQ(ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0), 1u) << "one icon";
    HICON large = nullptr;
    HICON small = nullptr;
    ASSERT_GT(ExtractIconExW(file.c_str(), 0, &large, &small, 1), 0u);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    // GetIconInfo creates two bitmaps that the caller owns, and ExtractIconEx hands over icons
    // that must be destroyed, so each of these is released inside the loop.
    for (HICON icon : {large, small}) {
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        ASSERT_NE(GetObjectW(info.hbmColor, sizeof colour, &colour), 0);
        EXPECT_EQ(colour.bmBitsPixel, 32) << "with an alpha channel";
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }

    // Loaded as a data file, the executable's resources can be read without its code being run.
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    // The group header is three WORDs (reserved, type, count), so the count is at offset 4 and the
    // entries start at offset 6.
    const WORD count = *reinterpret_cast<const WORD*>(bytes + 4);
    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        IconGroupEntry entry;
        // memcpy copies each entry without relying on alignment. Entry i starts at 6 + 14·i, so
        // the third entry starts at byte 34.
        std::memcpy(&entry, bytes + 6 + i * sizeof entry, sizeof entry);
        // A width byte of 0 stands for 256 pixels.
        sizes.insert(entry.width == 0 ? 256 : entry.width);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    HICON biggest = static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, 256, 256, LR_DEFAULTCOLOR));
    EXPECT_NE(biggest, nullptr) << "the 256-pixel picture (stored as PNG) loads";
    DestroyIcon(biggest);
    FreeLibrary(module);
}

TEST(ProgramResources, TheManifestAsksForNoElevationAndPerMonitorScaling) {
    // Resource type 24 is RT_MANIFEST, and ID 1 is the manifest that an executable uses.
    HMODULE module = LoadLibraryExW(programFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const QString manifest =
        QString::fromUtf8(static_cast<const char*>(LockResource(LoadResource(module, found))),
                          static_cast<qsizetype>(SizeofResource(module, found)));
    // The resource memory belongs to the module. The QString has already copied the text, so the
    // module can be freed before the checks run.
    FreeLibrary(module);
    EXPECT_TRUE(manifest.contains(QStringLiteral("level=\"asInvoker\""))) << manifest.toStdString();
    EXPECT_TRUE(manifest.contains(QStringLiteral("PerMonitorV2")));
    EXPECT_TRUE(manifest.contains(QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")))
        << "Windows 10 and 11";
}

}  // namespace
}  // namespace halvane
