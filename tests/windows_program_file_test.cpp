// The program file as Windows reads it: its version record through the version API, its icon
// group through the resource API and its manifest through the activation context API, not
// from the resource script. Takes the file's path.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Set once by wmain before the tests run; the tests and ActivationContext read it, so none of them
// may run from a static initialiser.
std::wstring programPath;

std::wstring QueryString(const std::vector<char>& record, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    if (!VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return L"<none>";
    // For strings the API counts characters including the closing null: "quorvel.exe" gives 12, of
    // which 11 are kept. The test on zero keeps the unsigned subtraction from wrapping. The result
    // is a copy, since value points into record.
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
    // The entry is an array of four-byte pairs, so this length also proves that the record
    // declares a single language; a second would make it 8.
    ASSERT_EQ(length, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0804);
    EXPECT_EQ(translation->codePage, 1200);

    const std::wstring versionText = L"" QUORVEL_VERSION_TEXT_W;
    EXPECT_EQ(QueryString(record, L"FileVersion"), versionText);
    EXPECT_EQ(QueryString(record, L"ProductVersion"), versionText);
    EXPECT_EQ(QueryString(record, L"ProductName"), L"Quorvel程序");
    EXPECT_EQ(QueryString(record, L"OriginalFilename"), L"quorvel.exe");
    EXPECT_EQ(QueryString(record, L"LegalCopyright"), L"" QUORVEL_COPYRIGHT_W);
}

// Gets the address of the caller's int through the LONG_PTR. Returning TRUE keeps the enumeration
// going; stopping at the first group would hide a second one.
BOOL CALLBACK CountIconGroups(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST(ProgramFile, CarriesOneIconGroupOfEightImages) {
    // Mapped as data, the program's resources can be read without running any of its code.
    const HMODULE file = LoadLibraryExW(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr);
    int groups = 0;
    EnumResourceNamesW(file, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, CountIconGroups,
                       reinterpret_cast<LONG_PTR>(&groups));
    EXPECT_EQ(groups, 1);
    const HRSRC group = FindResourceW(file, L"IDI_ICON1", MAKEINTRESOURCEW(14));
    ASSERT_NE(group, nullptr);
    // The pointer leads into the mapped file, so the header has to be read before FreeLibrary.
    const auto* header = static_cast<const WORD*>(LockResource(LoadResource(file, group)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header[2], 8) << "images in the icon group";  // idReserved, idType, idCount
    FreeLibrary(file);
}

// The activation context Windows makes from the program's manifest as it starts it.
struct ActivationContext {
    // CreateActCtxW reports failure with this value, not null, so both the destructor and the test
    // compare against it.
    HANDLE handle = INVALID_HANDLE_VALUE;
    ActivationContext() {
        ACTCTXW request{};
        request.cbSize = sizeof request;
        // Without this flag lpResourceName would not be taken into account.
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = programPath.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1);  // CREATEPROCESS_MANIFEST_RESOURCE_ID
        handle = CreateActCtxW(&request);
    }
    ~ActivationContext() {
        if (handle != INVALID_HANDLE_VALUE) ReleaseActCtx(handle);
    }
    std::wstring Setting(const wchar_t* nameSpace, const wchar_t* name) const {
        wchar_t value[64] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, handle, nameSpace, name, value, 64, &written)) return L"<none>";
        return value;
    }
};

TEST(ProgramFile, ManifestAsWindowsReadsIt) {
    const ActivationContext context;
    ASSERT_NE(context.handle, INVALID_HANDLE_VALUE) << "no manifest, error " << GetLastError();

    struct Setting { const wchar_t *nameSpace, *name, *value; };
    const Setting settings[] = {
        {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true/pm"},
        {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", L"PerMonitorV2"},
        {L"http://schemas.microsoft.com/SMI/2019/WindowsSettings", L"activeCodePage", L"UTF-8"},
        {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"longPathAware", L"true"},
    };
    for (const Setting& setting : settings)
        EXPECT_EQ(context.Setting(setting.nameSpace, setting.name), setting.value) << setting.name;

    // Windows 10 and 11 share one supportedOS entry.
    const GUID windows10 = {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
    // The layout of Windows 10 1903 on (and Wine's), which MinGW's headers predate.
    struct Element { GUID id; ACTCTX_COMPATIBILITY_ELEMENT_TYPE type; ULONGLONG maxVersionTested; };
    // The eight-byte maxVersionTested aligns the array, so elements start at offset 8 and take 32
    // bytes each; another layout would misread the entries.
    struct Compatibility { DWORD count; Element elements[8]; } compatibility{};
    SIZE_T written = 0;
    ASSERT_TRUE(QueryActCtxW(0, context.handle, nullptr, CompatibilityInformationInActivationContext,
                             &compatibility, sizeof compatibility, &written)) << "error " << GetLastError();
    std::vector<GUID> systems;
    // The list can also hold entries that are not operating systems, hence the filter on type.
    for (DWORD i = 0; i < compatibility.count && i < 8; ++i)
        if (compatibility.elements[i].type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS)
            systems.push_back(compatibility.elements[i].id);
    // Has to stop the test on a mismatch, because systems[0] is read next.
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_TRUE(IsEqualGUID(systems[0], windows10));

    // The common controls it depends on, as resolved: the second assembly of the context, after
    // the program's, of version 6 (the system's own build number follows).
    std::vector<char> details(4096);
    DWORD index = 2;
    ASSERT_TRUE(QueryActCtxW(0, context.handle, &index, AssemblyDetailedInformationInActivationContext,
                             details.data(), details.size(), &written)) << "error " << GetLastError();
    const auto* assembly = reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(details.data());
    // The identity length is in bytes, hence the division: 140 bytes are 70 characters.
    const std::wstring identity(assembly->lpAssemblyEncodedAssemblyIdentity,
                                assembly->ulEncodedAssemblyIdentityLength / sizeof(wchar_t));
    EXPECT_NE(identity.find(L"Microsoft.Windows.Common-Controls"), std::wstring::npos) << identity.c_str();
    EXPECT_NE(identity.find(L"version=\"6.0."), std::wstring::npos) << identity.c_str();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Removes GoogleTest's own options from argv and lowers argc, so it must precede the count
    // check: with one --gtest_filter option and the path, argc drops from 3 to 2.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: windows_program_file_tests <quorvel.exe>\n", stderr);
        return 2;
    }
    programPath = argv[1];
    return RUN_ALL_TESTS();
}
