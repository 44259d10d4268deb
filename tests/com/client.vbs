' A script as the DLL's client: late binding, its own variables as arguments, omitted arguments and errors.
Option Explicit

Dim failures
failures = 0

Sub Expect(what, actual, expected)
    If actual <> expected Then
        WScript.Echo what & ": " & actual & " instead of " & expected
        failures = failures + 1
    End If
End Sub

Dim face, other
Set face = CreateObject("quavface.Face")
Set other = CreateObject("quavface.Face")
Expect "the first face", CreateObject("quavface.FaceRef").GetFaceRef() Is face, True
Expect "an unknown style", face.FaceOpen(9, "com_script"), -1

' Variables go to typed by-reference arguments, and stay as they are.
Dim index, size, tip
index = 2
size = 9
tip = "tip"
face.ActiveFontSize(index) = size
Expect "a font size", face.ActiveFontSize(index), "9"
Expect "the variable's type", VarType(size), vbInteger
face.KeySet 3, 1003, "Start", , tip
face.KeySet 4, 1004, "Stop"
Expect "a tool tip", face.KeyTooltip(1003), "tip"
Expect "an omitted icon", face.KeyIcon(3), ""

' Saved keys survive being copied from variable to variable.
Dim saved, copy
face.KeyEventTag(3) = Array("a", 2)
saved = face.KeySave()
copy = saved
saved = Empty
face.KeyClearAll
face.KeyTooltip(3) = ""
face.KeyRestore copy
Expect "a restored key", face.KeyEnabled(1003), True
Expect "a restored tool tip", face.KeyTooltip(3), "tip"
copy = face.KeyEventTag(3)
Expect "a restored tag", copy(0) & copy(1), "a2"

Dim module
Set module = CreateObject("quavface.Modul")
face.PreEventModuleRegister module
face.PreEventModuleRegister CreateObject("quavface.Modul")
Expect "a registered module", face.ModuleIsRegistred(module), True
face.ModuleUnregister module
Expect "an unregistered module", face.ModuleIsRegistred(module), False
Expect "no mask", face.GetTopMask Is Nothing, True

Dim clock
Set clock = face.TimerNew()
clock.Interval = "250"
clock.Tag = 5
Expect "a timer", clock.Interval + clock.Tag, 255
face.TimerDelete clock

Dim tags(1), unallocated()
face.EventSend 1001, "script", tags
face.EventSend 1001, "script", unallocated
face.EventSend 1001, "script", Array()

Dim path, file, texts, first, second
path = CreateObject("WScript.Shell").ExpandEnvironmentStrings("%TEMP%\com_script.xml")
Set file = CreateObject("Scripting.FileSystemObject").CreateTextFile(path, True)
file.Write "<Texts><RES id='7'><UK>left|right</UK></RES></Texts>"
file.Close
Set texts = face.ResourceSelectSource(1, True, path)
texts.GetSplitTextById 7, first, second
Expect "texts returned in variables", first & "+" & second, "left+right"
texts.SelectLanguage "UK"
Expect "the default of AsUnicode", texts.AsUnicode, True

Expect "an error line", CreateObject("quavface.SystemLogWrapper").LogError(10, 5, tip), -100005

On Error Resume Next
face.KeyClear "word"
Expect "a wrong type", Err.Number, 13
Err.Clear
face.FaceConfiguration other
Expect "an error's number and description", Err.Number & " " & Err.Description, "13 FaceConf is not an XML element"
On Error GoTo 0

' The process may end while a window is open and a timer runs.
Expect "a modeless window", face.FaceOpen(3, "com_script"), 0
face.TimerNew().Enabled = True
Expect "the window by name", face.GetFaceForm().GetActiveControl(module) Is module, True

If failures = 0 Then WScript.Echo "all passed"
