; Tambrel's installer: for the current user, without administrator rights.
;   makensis -DVERSION=1.0 -DSTAGE=<portable folder> -DICON=<tambrel.ico> -DOUTFILE=<setup.exe>
;            -DPAGE_BITMAP=<164x314 BMP> -DUNINSTALLER=<uninstall.exe from uninstaller.nsi>
; Installs the portable folder into %LOCALAPPDATA%\Programs\Tambrel, adds a Start-menu entry and
; an entry in the installed-programs list. Over an installed copy of any version it first has
; that copy's own uninstaller take its files away, so nothing of the old version stays, and
; keeps the one list entry (with the new version), the Start-menu entry and the settings. Never
; while Tambrel runs: /S then ends with status 2 and nothing changed. /S runs it without a window.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "running.nsh"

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
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PAGE_BITMAP}"
!define MUI_WELCOMEPAGE_TEXT "This installs Tambrel ${VERSION}, lists of random English words, for you alone: no administrator rights are needed.$\r$\n$\r$\nA Tambrel installed before is replaced, and your settings are kept.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tambrel.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Section "Tambrel"
    SetShellVarContext current
    !insertmacro WAIT_UNTIL_CLOSED
    ; An installed copy: its own uninstaller knows its files by name and takes them all, so none
    ; the new version no longer ships stays behind; it leaves the two entries, which are written
    ; anew below. ("_?=" makes an uninstaller of NSIS's WriteUninstaller kind, as the first
    ; installers had, work in place and be waited for; this one's ignores it.)
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        StrCpy $0 "not started"
        ${If} ${Silent}
            ExecWait '"$INSTDIR\uninstall.exe" /S /UPGRADE _?=$INSTDIR' $0
        ${Else}
            ExecWait '"$INSTDIR\uninstall.exe" /UPGRADE _?=$INSTDIR' $0
        ${EndIf}
        ${If} $0 != 0
            MessageBox MB_OK|MB_ICONSTOP "The Tambrel installed in $INSTDIR could not be removed \
                (status $0), so nothing new was installed." /SD IDOK
            SetErrorLevel ${STATUS_FILE_LEFT}
            Quit
        ${EndIf}
    ${EndIf}
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    File "${UNINSTALLER}"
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
