Const HMI_PURE = 3, YES_NO_QUESTION = 36, YES = 6
Set face = CreateObject("quavface.Face")
face.FaceOpen HMI_PURE, "Hello"    ' this style returns at once
If face.MsgBoxModal("Start the spindle?", YES_NO_QUESTION, "Hello") = YES Then WScript.Echo "Started"
face.FaceClose
