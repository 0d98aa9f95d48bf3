; The Windows installer, made by tools/windows/package.sh: installs the program folder for
; every user under Program Files (or where an earlier install is), with a Start-menu link and
; an entry under Apps, and removes exactly what it installed.
; 64-bit, as the program: Windows runs it without the 32-bit layer (Wine too).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include WinVer.nsh

!define PRODUCT "${TITLE}"
!define PUBLISHER "Quorvel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel"
; What this installation put in its folder, one path a line (folders end in "\", deepest
; first, after the files): what an upgrade or the uninstaller removes.
!define FILE_LIST "installed-files.txt"
; Exit codes of ours, besides NSIS's 1 (cancelled) and 2 (aborted).
!define EXIT_RUNNING 3
!define EXIT_OLD_WINDOWS 4

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quorvel"
; An installed copy is upgraded where it is (/D= still chooses).
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION_TEXT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "${PRODUCT}按 MIT 许可证发布，下面是许可证的英文原文。"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "如果你接受许可证的条款，请点击 [我接受(I)] 继续安装。"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsTheUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION_TEXT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION_TEXT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "OriginalFilename" "quorvel-${VERSION_TEXT}-setup.exe"

; Installer and uninstaller alike.
!macro SHARED_FUNCTIONS un
; Waits while quorvel.exe in folder $R9 runs: Windows lets nobody write to a running
; program's file. Asks to close it, with retry; silently, or on cancel, ends with
; EXIT_RUNNING before anything is changed.
Function ${un}RefuseWhileRunning
  retry:
    StrCmp $R9 "" free
    IfFileExists "$R9\quorvel.exe" 0 free
    ClearErrors
    FileOpen $R8 "$R9\quorvel.exe" a
    IfErrors running
    FileClose $R8
    Goto free
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT}正在运行（$R9）。请先关闭它，再点击“重试”。" /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
  free:
FunctionEnd

; Removes what the list in folder $R9 names, then the list; the folder itself stays.
Function ${un}RemoveListed
  ClearErrors
  FileOpen $R8 "$R9\${FILE_LIST}" r
  IfErrors done
  next:
    ClearErrors
    FileRead $R8 $R7
    IfErrors end
  trim:
    StrCpy $R6 $R7 1 -1
    StrCmp $R6 "$\n" +2
    StrCmp $R6 "$\r" 0 +3
      StrCpy $R7 $R7 -1
      Goto trim
    StrCmp $R7 "" next
    StrCmp $R6 "\" 0 file
      StrCpy $R7 $R7 -1
      RMDir "$R9\$R7"
      Goto next
  file:
    Delete "$R9\$R7"
    Goto next
  end:
  FileClose $R8
  Delete "$R9\${FILE_LIST}"
  done:
FunctionEnd
!macroend
!insertmacro SHARED_FUNCTIONS ""
!insertmacro SHARED_FUNCTIONS "un."

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT}需要 64 位 Windows 10 或更新的版本，无法在这台电脑上安装。" /SD IDOK
    SetErrorLevel ${EXIT_OLD_WINDOWS}
    Quit
  ${EndIf}
  ; Said at once rather than after the pages; checked again before the files.
  ReadRegStr $R9 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  Call RefuseWhileRunning
FunctionEnd

; The shell starts the program with the user's own rights, not the installer's.
Function RunAsTheUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\quorvel.exe"'
FunctionEnd

Section
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCpy $R9 $R0
  Call RefuseWhileRunning
  StrCpy $R9 $INSTDIR
  Call RefuseWhileRunning
  ; The installed version's files go first, so that none this one no longer ships stays; a
  ; copy in another folder moves here, keeping one entry and one link.
  ${If} $R0 != ""
    StrCpy $R9 $R0
    Call RemoveListed
    ${If} $R0 != $INSTDIR
      Delete "$R0\uninstall.exe"
      RMDir "$R0"
    ${EndIf}
  ${EndIf}

  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  File "/oname=${FILE_LIST}" "${INSTALLED_FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quorvel.exe" "" "$INSTDIR\quorvel.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION_TEXT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvel.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Comments" "${COMMENTS}"
  !ifdef HOMEPAGE
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  !endif
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Run in place (_?=), the uninstaller has removed all but itself when it ends, so that
  ; whoever waits on it sees the program gone.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/cleanup" $R1
  ${IfNot} ${Errors}
    ; A copy of the uninstaller (NSIS runs one from %TEMP% unless _?= is given) removes the
    ; one that ran in place once it has ended, and the folder if nothing else is left in it.
    SetOutPath "$TEMP"
    ${For} $R1 1 100
      Delete "$INSTDIR\uninstall.exe"
      ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        ${Break}
      ${EndIf}
      Sleep 100
    ${Next}
    RMDir "$INSTDIR"
    Quit
  ${EndIf}
  StrCpy $R9 $INSTDIR
  Call un.RefuseWhileRunning
FunctionEnd

Section Uninstall
  StrCpy $R9 $INSTDIR
  Call un.RefuseWhileRunning
  ; The entry and the link are this copy's only if they point here.
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 == $INSTDIR
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
  StrCpy $R9 $INSTDIR
  Call un.RemoveListed
  SetOutPath "$TEMP"
  Exec '"$INSTDIR\uninstall.exe" /S /cleanup'
SectionEnd
