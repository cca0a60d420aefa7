; Tambrel's uninstaller, uninstall.exe in the installed folder:
;   makensis -DVERSION=1.0 -DICON=<tambrel.ico> -DPAGE_BITMAP=<164x314 BMP> -DOUTFILE=<uninstall.exe>
;            -DUNINSTALL_LIST=<the folder's files as REMOVE_FILE and REMOVE_FOLDER lines>
; Removes the files the installer put in the folder, and only once all of them are gone the
; Start-menu entry and the installed-programs entry; the user's settings
; (HKEY_CURRENT_USER\Software\Quorvane) stay. A file that cannot be removed keeps the entry, so
; that the uninstall can be run again, and is named.
; It is an ordinary NSIS program rather than one made by WriteUninstaller: that kind hands its
; work to a copy of itself in the temporary folder and ends at once with status 0, so no caller
; could learn that it failed. This one works in place, ends with its true status (0 done, 1
; cancelled, 2 Tambrel is running, 3 a file was left), and leaves its own file and the folder
; to a copy of itself that removes them once this process has ended.
;   uninstall.exe [/S]                 uninstall, with or without a window
;   uninstall.exe [/S] /UPGRADE        the installer's first step over an installed copy: the
;                                      files only, the two entries stay
;   <copy> /CLEANUP /D=<folder>        removes uninstall.exe and the folder once free
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "running.nsh"

Name "Tambrel"
Caption "Tambrel Uninstall"
InstallButtonText "Uninstall"
OutFile "${OUTFILE}"
BrandingText "Tambrel ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tambrel"
VIAddVersionKey /LANG=1033 "CompanyName" "Quorvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Tambrel ${VERSION} uninstaller"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 Quorvane"

Var Upgrade
; The first file or folder that could not be removed, from the folder on.
Var Left

!define MUI_ICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PAGE_BITMAP}"
!define MUI_WELCOMEPAGE_TITLE "Uninstall Tambrel"
!define MUI_WELCOMEPAGE_TEXT "This removes Tambrel ${VERSION} from $INSTDIR, its Start-menu entry and its entry in the installed programs.$\r$\n$\r$\nYour settings stay for a later install.$\r$\n$\r$\nClick Uninstall to continue."
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipInUpgrade
!insertmacro MUI_PAGE_WELCOME
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Uninstall complete"
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Uninstall not complete"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Tambrel is uninstalled"
!define MUI_FINISHPAGE_TEXT "Tambrel has been removed from this computer. Your settings are kept."
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipInUpgrade
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "English"


Function .onInit
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/CLEANUP" $R1
    ${IfNot} ${Errors}
        Call Cleanup
        Quit
    ${EndIf}
    StrCpy $INSTDIR $EXEDIR
    ClearErrors
    ${GetOptions} $R0 "/UPGRADE" $R1
    ${IfNot} ${Errors}
        StrCpy $Upgrade 1
    ${EndIf}
FunctionEnd

Function SkipInUpgrade
    ${If} $Upgrade == 1
        Abort
    ${EndIf}
FunctionEnd

; A file goes, or is the one named.
!macro REMOVE_FILE item
    Delete "$INSTDIR\${item}"
    ${If} ${FileExists} "$INSTDIR\${item}"
    ${AndIf} $Left == ""
        StrCpy $Left "$INSTDIR\${item}"
    ${EndIf}
!macroend
!macro REMOVE_FOLDER item
    RMDir "$INSTDIR\${item}"
    ${If} ${FileExists} "$INSTDIR\${item}\*.*"
    ${AndIf} $Left == ""
        StrCpy $Left "$INSTDIR\${item}"
    ${EndIf}
!macroend

Section "Remove"
    SetShellVarContext current
    SetDetailsPrint listonly
    !insertmacro WAIT_UNTIL_CLOSED
    StrCpy $Left ""
    ; What the installer put there and nothing else, in case the folder was chosen with other
    ; files in it.
    !include "${UNINSTALL_LIST}"
    ${If} $Left != ""
        DetailPrint "Could not remove $Left"
        MessageBox MB_OK|MB_ICONSTOP "Could not remove $Left.$\r$\n$\r$\nClose what uses it and \
            uninstall again: Tambrel stays in the list of installed programs until then." /SD IDOK
        SetErrorLevel ${STATUS_FILE_LEFT}
        Abort
    ${EndIf}
    ${If} $Upgrade == 1
        SetAutoClose true
        Return
    ${EndIf}
    Delete "$SMPROGRAMS\Tambrel.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The remembered inputs in HKEY_CURRENT_USER\Software\Quorvane stay for a later install.
    ; This program's own file cannot go while it runs: a copy of it takes it, and the folder.
    CopyFiles /SILENT "$EXEPATH" "$TEMP\Tambrel-uninstall.exe"
    Exec '"$TEMP\Tambrel-uninstall.exe" /CLEANUP /D=$INSTDIR'
SectionEnd

; Waits up to a minute for uninstall.exe to be free (Wine lets a finished process go slowly),
; then removes it and the folder, if nothing else is left in it.
Function Cleanup
    ${For} $R2 1 300
        Delete "$INSTDIR\uninstall.exe"
        ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
            ${Break}
        ${EndIf}
        Sleep 200
    ${Next}
    RMDir "$INSTDIR"
FunctionEnd
