// The program file as Windows reads it: its version record through the version API and its
// icon group through the resource API, not from the resource script. Takes the file's path.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Set once by wmain before the tests run; both tests open the file it names.
std::wstring programPath;

// The block name joins language 0804 and code page 04b0, which is 1200 in decimal, the pair the
// Translation check expects. The returned length counts the closing null, hence length - 1. The
// value points into record, so it is copied out.
std::wstring QueryString(const std::vector<char>& record, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    if (!VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return L"<none>";
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

TEST(ProgramFile, VersionRecordReadsBackThroughTheVersionApi) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(programPath.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version record, error " << GetLastError();
    std::vector<char> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(programPath.c_str(), 0, size, record.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const DWORD ms = (QUORVEL_VERSION_MAJOR << 16) | QUORVEL_VERSION_MINOR;
    const DWORD ls = (QUORVEL_VERSION_PATCH << 16) | QUORVEL_VERSION_TWEAK;
    EXPECT_EQ(fixed->dwFileVersionMS, ms);
    EXPECT_EQ(fixed->dwFileVersionLS, ls);
    EXPECT_EQ(fixed->dwProductVersionMS, ms);
    EXPECT_EQ(fixed->dwProductVersionLS, ls);

    struct Translation { WORD language, codePage; }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // Exactly one language and code page pair; a second would double the length.
    ASSERT_EQ(length, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0804);
    EXPECT_EQ(translation->codePage, 1200);

    const std::wstring versionText = L"" QUORVEL_VERSION_TEXT_W;
    EXPECT_EQ(QueryString(record, L"FileVersion"), versionText);
    EXPECT_EQ(QueryString(record, L"ProductVersion"), versionText);
    EXPECT_EQ(QueryString(record, L"ProductName"), L"Quorvel程序");
    EXPECT_EQ(QueryString(record, L"OriginalFilename"), L"quorvel.exe");
}

// The count arrives as an address in the LONG_PTR. Returning FALSE would end the enumeration at
// the first group and hide any further ones.
BOOL CALLBACK CountIconGroups(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST(ProgramFile, CarriesOneIconGroupOfSixImages) {
    // Mapped as data, so none of the program's code runs.
    const HMODULE file = LoadLibraryExW(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr);
    int groups = 0;
    EnumResourceNamesW(file, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, CountIconGroups,
                       reinterpret_cast<LONG_PTR>(&groups));
    EXPECT_EQ(groups, 1);
    const HRSRC group = FindResourceW(file, L"IDI_ICON1", MAKEINTRESOURCEW(14));
    ASSERT_NE(group, nullptr);
    // The pointer leads into the mapped file, so it must be read before FreeLibrary.
    const auto* header = static_cast<const WORD*>(LockResource(LoadResource(file, group)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header[2], 6) << "images in the icon group";  // idReserved, idType, idCount
    FreeLibrary(file);
}

}  // namespace

// InitGoogleTest goes first because it removes its own flags from argv; what remains must be the
// program name and one path. Status 2 sets wrong usage apart from a failed test, which gives 1.
int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: windows_program_file_tests <quorvel.exe>\n", stderr);
        return 2;
    }
    programPath = argv[1];
    return RUN_ALL_TESTS();
}
