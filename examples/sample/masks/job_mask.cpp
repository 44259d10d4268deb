// Shows the job. The program's module `Job` runs it, and handles the keys that are set here.

#include <algorithm>

#include "masks/server.h"

namespace sample {
namespace {

// The job has a single percentage, and each row works out its own progress from the range given
// here. `to` must be greater than `from`, because drawOperation() divides by their difference.
struct Operation {
    long text;
    const wchar_t* tool;
    /// Its share of the job, in percent.
    int from, to;
};

// The ranges adjoin and run from 0 to 100, so no part of the job falls between two rows. Five rows
// of 31 starting at 156 end at 311, just inside the panel that ends at 316. A sixth would run out
// of it.
constexpr Operation kOperations[] = {
    {kFaceMillingText, L"T1", 0, 15}, {kRoughingText, L"T2", 15, 50}, {kFinishingText, L"T3", 50, 75},
    {kDrillingText, L"T4", 75, 90},   {kTappingText, L"T5", 90, 100},
};

class JobMask final : public Mask {
public:
    JobMask() : Mask(L"JobMask", kShowJob) {}

private:
    void onInit(const Tags& job) override { show(job); }

    void handle(long id, const Tags& tags) override {
        if (id == eMsgBoxResult) return ui().endBox();
        if (id != kJobChanged) return;
        // Read before show() overwrites it, since both tests below need the state from before this
        // event.
        const bool wasRunning = running_;
        show(tags);
        // Only on a change: setting a V key brings the V bar to the front in the panel styles.
        if (running_ != wasRunning || percent_ == 0) refreshKeys();
        // A job that was not running before the event raises no message, even at 100 percent. The
        // box stays open until its result arrives as eMsgBoxResult, which closes it whatever the
        // answer.
        if (wasRunning && percent_ == 100 && isOnTop()) {
            ui().beginMessage(kShowJob, kJobFinishedText, kOkOnly + kInformation);
        }
    }

    // Serves both the first tags and each later change, so both must carry name, percentage and
    // running state in this order.
    void show(const Tags& job) {
        name_ = toText(job.at(0));
        percent_ = static_cast<long>(job.at(1));
        running_ = job.at(2);
        repaint();
    }

    // A job stopped at 40 percent can be started or reset, one at 0 only started, and one at 100
    // only reset. While it runs, Stop is enabled and both of these are not.
    void setKeys() override {
        ui().setKey(KEY_V1, kStartJob, L"Start", !running_ && percent_ < 100);
        ui().setKey(KEY_V2, kStopJob, L"Stop", running_);
        ui().setKey(KEY_V3, kRenameJob, L"Edit");
        ui().setKey(KEY_V4, kResetJob, L"Retry", !running_ && percent_ > 0);
        ui().setKey(KEY_V6, kBack, L"Back");
    }

    void draw(const Canvas& canvas) const override {
        canvas.panel({14, 48, 532, 66}, kWhite);
        canvas.text({28, 56, 410, 30}, name_, {19, kInk, true});
        canvas.text({442, 56, 90, 30}, std::to_wstring(percent_) + L" %", {19, kBlue, true, DT_RIGHT});
        canvas.bar({28, 92, 504, 10}, percent_, percent_ == 100 ? kGreen : kBlue);

        canvas.panel({14, 124, 532, 192}, kWhite);
        canvas.text({28, 128, 220, 28}, ui().text(kOperationText), {12, kGrey});
        canvas.text({260, 128, 90, 28}, ui().text(kToolText), {12, kGrey});
        canvas.text({362, 128, 170, 28}, ui().text(kProgressText), {12, kGrey});
        int y = 156;
        for (const auto& operation : kOperations) {
            drawOperation(canvas, operation, y);
            y += 31;
        }
    }

    void drawOperation(const Canvas& canvas, const Operation& operation, int y) const {
        // Multiplies before dividing, to keep the integer result useful. At 40 percent, roughing
        // (15 to 50) gives 2500 / 35 = 71. Milling gives 266, cut to 100, and finishing gives -40,
        // raised to 0.
        const int done =
            std::clamp((percent_ - operation.from) * 100 / (operation.to - operation.from), 0, 100);
        // Exactly on a border, such as 15 percent, one row is at 100 and the next at 0, so no row
        // is highlighted.
        const bool current = done > 0 && done < 100;
        if (current) canvas.fill({20, y, 520, 31}, kPaleBlue);
        canvas.fill({20, y, 520, 1}, kLine);
        canvas.text({28, y, 220, 31}, ui().text(operation.text), {.bold = current});
        canvas.text({260, y, 90, 31}, operation.tool, {.bold = current});
        canvas.bar({362, y + 12, 170, 8}, done, done == 100 ? kGreen : kBlue);
    }

    std::wstring name_;
    int percent_ = 0;
    bool running_ = false;
};

}  // namespace

ComPtr<Mask> makeJobMask() {
    return make<JobMask>();
}

}  // namespace sample
