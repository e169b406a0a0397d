; The Windows installer: mervane.exe with its DLLs and plugins into Program Files, a Start menu
; entry, an uninstaller registered with Windows, in French or English. scripts/package-windows.sh
; builds it; it defines
;   VERSION         the project's version (CMake's project version, x.y.z)
;   OUTFILE         the installer to write
;   ICON            the program's icon (.ico), for the installer, the uninstaller and the shortcut
;   FILES_INSTALL   an include of "File" commands, one folder of the laid-out program at a time
;   FILES_REMOVE    an include that deletes exactly those files and then their folders, deepest
;                   first, each only if it is empty
;   SIZE_KB         the installed size, for the list of installed programs
;
; The player's answers are never touched: an installed program keeps them in %APPDATA%\mervane,
; and one installed into a folder of the player's own keeps them beside it (mervane.REP), which
; the uninstaller leaves where it is, with the folder that holds it.

; A 64-bit installer for a 64-bit program: it sees the real Program Files and registry, and
; runs where the program runs (Wine's wine64 included, which has no 32-bit side).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh

!define PRODUCT "Mervane"
!define PUBLISHER "The Mervane team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Mervane"
!define PRODUCT_KEY "Software\Mervane"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${PRODUCT_KEY}" "InstallDir"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 ${PUBLISHER}, MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The language chosen at install is remembered for the uninstaller.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${PRODUCT_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_FINISHPAGE_RUN "$INSTDIR\mervane.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; French first: the quiz is in French, and the language list offers it first.
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString ShortcutComment ${LANG_FRENCH} "Retrouvez les titres des films français dont sont tirées trente répliques"
LangString ShortcutComment ${LANG_ENGLISH} "Find the titles of the French films thirty lines of dialogue come from"

Function .onInit
    ; Every user of the machine gets the Start menu entry, as the program is in Program Files.
    SetShellVarContext all
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "Mervane"
    SetOutPath "$INSTDIR"
    !include "${FILES_INSTALL}"
    File "/oname=$INSTDIR\mervane.ico" "${ICON}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\mervane.exe" "" \
        "$INSTDIR\mervane.ico" 0 SW_SHOWNORMAL "" "$(ShortcutComment)"

    WriteRegStr HKLM "${PRODUCT_KEY}" "InstallDir" "$INSTDIR"
    ; Also in a silent install, which shows no page that would store it.
    WriteRegStr HKLM "${PRODUCT_KEY}" "InstallerLanguage" "$LANGUAGE"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\mervane.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    SetShellVarContext all
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ; Exactly what the installer put there: a folder chosen by the player may hold other files,
    ; and the answers a program installed there kept beside it stay.
    !include "${FILES_REMOVE}"
    Delete "$INSTDIR\mervane.ico"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "${PRODUCT_KEY}"
SectionEnd
