; Shared by the installer and the uninstaller: what they both write to the registry, and the
; wait for Tambrel to be closed before they touch a file.
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tambrel"
; Tambrel.exe holds this mutex while it runs (src/app/RunningMark.h names the same).
!define RUNNING_MUTEX "Local\Quorvane.Tambrel.Running"
; Exit statuses beside NSIS's own (0 done, 1 cancelled, 2 stopped by the script).
!define STATUS_RUNNING 2
!define STATUS_FILE_LEFT 3

; Returns at once when Tambrel does not run. While it runs: with a window, asks to close it,
; Retry to look again and Cancel to end with nothing changed; silent (/S), ends at once with
; STATUS_RUNNING.
!macro WAIT_UNTIL_CLOSED
    ${Do}
        ; SYNCHRONIZE is the least access that tells whether the mutex exists.
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
        ${If} $0 = 0
            ${Break}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        ${If} ${Silent}
            SetErrorLevel ${STATUS_RUNNING}
            Quit
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Tambrel is running. Close it, then click Retry." IDRETRY +3
        SetErrorLevel 1
        Quit
    ${Loop}
!macroend
