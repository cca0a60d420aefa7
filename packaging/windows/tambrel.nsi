; Tambrel's installer: for the current user, without administrator rights.
;   makensis -DVERSION=1.0 -DSTAGE=<portable folder> -DICON=<tambrel.ico> -DOUTFILE=<setup.exe>
;            -DUNINSTALL_LIST=<the folder's files as Delete and RMDir lines>
; Installs the portable folder into %LOCALAPPDATA%\Programs\Tambrel, adds a Start-menu entry and
; an entry in the installed-programs list; its uninstaller removes both and the folder, and
; leaves the user's settings (HKEY_CURRENT_USER\Software\Quorvane) alone. /S runs either
; without a window.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tambrel"

Name "Tambrel"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tambrel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Tambrel ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tambrel"
VIAddVersionKey /LANG=1033 "CompanyName" "Quorvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Tambrel ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 Quorvane"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tambrel.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tambrel"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    ; A folder left from an older version: nothing of it may stay beside the new one.
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tambrel.lnk" "$INSTDIR\Tambrel.exe" "" "$INSTDIR\Tambrel.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tambrel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quorvane"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tambrel.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Tambrel.lnk"
    ; What the installer put there and nothing else, in case the folder was chosen with other
    ; files in it; the folder itself goes once empty.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The remembered inputs in HKEY_CURRENT_USER\Software\Quorvane stay for a later install.
SectionEnd
