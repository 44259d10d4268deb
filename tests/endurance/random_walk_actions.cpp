// What the application, the operator and the host may do, and how often.

#include "core/function_keys.h"
#include "core/support/process_state.h"
#include "tests/endurance/random_walk.h"

namespace quavface {

// Each entry pairs a weight with a call, and the weight sets how often the call is drawn compared
// with the others. Sending from the ledger has by far the largest, so events keep flowing between
// the rarer calls.
void RandomWalk::addApiActions() {
    // Gives null when there are no actors, and also when the drawn one has already gone and lock
    // finds nothing. The calls below that use it are therefore tried with null as well.
    const auto anyActor = [this] {
        return actors_.empty() ? nullptr : actors_[between(0, static_cast<int>(actors_.size()) - 1)].lock();
    };
    const auto anyMenuKey = [this] {
        return oneOf({Face::mnuFace_H_SK, Face::mnuFace_V_SK, L"1001", L"mnuSK3", L""});
    };

    add(600, [this] { ledger_.send(*face_); });
    add(60, [this] { face_->EventSend(oneOf({eLayoutToolbar, eLayoutSoftkey, eActiveLanguage}), L"walk"); });
    add(60, [this] { machine_.loop.runFor(between(0, 60)); });
    add(3, [this] { machine_.clock.advance(6000); });
    add(30, [this] { face_->MasterTick(); });
    add(2, [this] { close(); });

    add(40, [this] { face_->ModuleRegister(newActor(false)); });
    add(20, [this] { face_->PreEventModuleRegister(newActor(false), between(2, 4), between(0, 2)); });
    // Captures by copy because anyActor is a local of this function, while the action runs after
    // the function has returned.
    add(120, [=, this] { face_->ModuleUnregister(anyActor()); });
    add(1, [this] { face_->ModuleUnregisterAll(); });

    add(120, [this] { face_->MaskAddOnTop(L"Walk.Mask", oneIn(2)); });
    add(15, [this] { face_->MaskAddOnTop(oneOf({L"Walk.NoModul", L"Walk.Unknown"}), oneIn(2)); });
    add(160, [this] { face_->MaskRemoveFromTop(); });
    add(15, [this] { face_->MaskRemoveAll(); });
    add(10, [this] { face_->MaskFocus(!oneIn(4)); });

    add(200, [this] {
        // Reaches one past both ends of the valid keys: -1 and kKeyCount itself. The event id
        // follows the key, so key -1 comes with 999.
        const int key = between(-1, kKeyCount);
        face_->KeySet(key, 1000 + key, oneOf({L"", L"Start", L"Werk-  zeug"}),
                      oneOf({std::wstring(), process().AppDirectory + L"\\images\\OK.bmp"}));
    });
    add(40, [this] { face_->SetKeyEnabled(anyKey(), oneIn(2)); });
    add(40, [this] { face_->SetKeySelected(anyKey(), oneIn(2)); });
    add(20, [=, this] { face_->SetKeyEventTag(anyKey(), Variant(Variant::ObjectRef(anyActor()))); });
    add(20, [this] { face_->KeyClear(anyKey()); });
    add(10, [this] { face_->SetKeyShowEtc(oneIn(2)); });
    add(10, [this] { savedKeys_ = face_->KeySave(); });
    // Restores whatever was saved last, however many key changes, masks or boxes have come since.
    // Before the first KeySave it passes savedKeys_ as it was initialised.
    add(10, [this] {
        (*face_.*oneOf({&Face::KeyRestore, &Face::HSKeyRestore, &Face::VSKeyRestore}))(savedKeys_);
    });

    add(30, [this] {
        const auto timer = face_->TimerNew();
        // The timer and its connection are kept as a pair, so that the action below can drop both
        // together.
        timers_.emplace_back(timer, timer->OnTimer.connect([this] { callback(); }));
        timer->SetInterval(oneOf({0, 50, 400}));
        timer->SetEnabled(true);
    });
    add(45, [this] {
        // With no timers, between would get the range 0 to -1 and there would be no entry to take.
        if (timers_.empty()) return;
        const auto entry = timers_.begin() + between(0, static_cast<int>(timers_.size()) - 1);
        // Must come before the erase, which destroys the entry that holds the timer.
        face_->TimerDelete(entry->first);
        timers_.erase(entry);
    });

    add(20, [this] { face_->WriteDialog(L"text", between(0, 5)); });
    add(10, [this] { face_->WriteProgressBar(between(-10, 110)); });
    add(10, [this] {
        // The template argument is spelled out because the list mixes an empty value, a number and
        // a text, which share no type of their own.
        face_->WriteInfoBox(L"i", oneOf({L"", L"missing.bmp"}), oneOf<Variant>({{}, 255, L"red"}));
    });
    add(10, [this] { face_->ChangeLanguage(oneOf({L"GR", L"UK", L"zz"})); });
    // Both keys are drawn independently, so an item may name itself, an absent item or nothing in
    // its third argument.
    add(40, [=, this] { face_->MenueAdd(anyMenuKey(), L"item", oneIn(4) ? anyMenuKey() : L"", L"Ctrl+O"); });
    add(10, [=, this] { face_->MenueRemove(anyMenuKey()); });
}

void RandomWalk::addBoxActions() {
    // The range covers the button groups from 0 upwards as well as the higher bits that are added
    // to them, such as 32 and 64.
    add(30, [this] { face_->MsgBoxModal({L"prompt"}, between(0, 80)); });
    add(10, [this] { face_->InputBoxModal({L"prompt"}); });
    add(20, [this] { face_->MsgBoxNonModal({L"prompt"}, between(0, 80)); });
    add(10, [this] { face_->InputBoxNonModal({L"prompt"}); });
    add(30, [this] { face_->MsgBoxEnd(); });
}

void RandomWalk::addUserActions() {
    using headless::VirtualWindow;
    // The helper may capture by reference since it is used only inside this function. The action
    // it adds owns run and looks up the native window at each draw, doing nothing if there is
    // none.
    const auto input = [&](int weight, std::function<void(VirtualWindow&)> run) {
        add(weight, [this, run = std::move(run)] {
            if (auto* const native = nativeWindow()) run(*native);
        });
    };
    input(200, [this](VirtualWindow& native) {
        // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, so
        // two draws inside one call could swap places between compilers.
        const int x = between(0, native.bounds.width);
        native.click(x, between(0, native.bounds.height));
    });
    input(200, [this](VirtualWindow& native) {
        const int key = oneIn(8) ? oneOf({9, 13, 79}) : functionKey(between(1, 12));
        // A value that is listed twice is drawn twice as often; here that holds for 0 and 1.
        native.pressKey(key, oneOf({0, 0, 1, 1, 2, 7}));
    });
    input(20, [](VirtualWindow& native) { native.type(L"8x6"); });
    input(20, [](VirtualWindow& native) { native.chooseMenu({L"item", L"Start"}); });
    input(40, [this](VirtualWindow& native) {
        // Takes in a width of 0 and one of 3000, wider than either screen set below.
        const int width = oneOf({0, 300, 640, 1024, 1280, 3000});
        native.resize(width, oneOf({0, 480, 768, 768}));
    });
    input(20, [this](VirtualWindow& native) {
        native.setState(static_cast<WindowState>(oneOf({0, 0, 0, 1, 2})));
    });
    input(15, [this](VirtualWindow& native) { native.activate(oneIn(2)); });
    input(10, [this](VirtualWindow&) {
        oneIn(2) ? machine_.desktop.setScreen(1280, 1024) : machine_.desktop.setScreen(800, 600);
    });
}

void RandomWalk::addHostActions() {
    add(15, [this] {
        const auto device = device_ = std::make_shared<Device>();
        // Connected before init, so that events raised during init are heard too. Assigning
        // device_ and deviceEvents_ also lets go of the former device without a call to Free.
        deviceEvents_ = {device->LevelHasChanged.connect([this](int) { callback(); }),
                         device->ZULActive.connect([this](bool) { callback(); }),
                         device->VrmReady.connect([this](bool) { callback(); })};
        device->init(face_);
    });
    add(5, [this] {
        // device_ is already null while Free runs, so anything called back from there finds no
        // device. When oneIn says no, the reference is simply dropped.
        if (const auto device = std::exchange(device_, nullptr); device && oneIn(2)) device->Free();
    });
    add(80, [this] {
        const auto* item = oneOf({L"LANGPREFIX", L"/Nck/Nck/ActApplication", L"/PLC/DATABLOCK/BYTE[c10,108]",
                                  L"/Nck/Configuration/accessLevel"});
        // Item and value are drawn independently, so an item also receives values that do not suit
        // it, such as a word or a number too large for an int.
        machine_.dde.set(item, oneOf({L"", L"#", L"3", L"8", L"GR", L"1e99"}));
    });
    add(15, [this] { machine_.dde.start(); });
    add(4, [this] { oneIn(2) ? machine_.dde.stop() : machine_.dde.hang(); });
}

}  // namespace quavface
