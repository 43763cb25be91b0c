// Mail and notifications between the workbenches of three users, from the menus.
#include "dbase/mail/attach_dialog.h"
#include "dbase/mail/mail_ids.h"
#include "dbase/records/in_tray.h"
#include "dbase/team/team_ids.h"
#include "platform/os/clock.h"
#include "platform/os/environment.h"
#include "tests/dbase/records/small_team.h"
#include "tests/shell/workbench.h"
#include "windoc/frame/window_state.h"

namespace dbase {
namespace {

using namespace testing;
using Rows = std::vector<std::string>;

// Plays the users one after another in a single process. The session is global, so only one
// workbench may exist at a time, and what passes between users goes through the files in C:\TEAM.
class Mail : public Test {
protected:
    void SetUp() override {
        // Set before the team is founded. StartAs clears the session again, so the /D switch has
        // to name the same directory.
        session().team_settings.directory = "C:\\TEAM";
        project_ = found_small_team();
    }

    void TearDown() override {
        // The workbench goes first, while the session it uses is still filled in.
        user_.reset();
        session() = {};
    }

    // Each user has a program directory, and so mail folders, of their own.
    void StartAs(const std::string& id) {
        // The order counts: the old user exits and is destroyed before the session is wiped, and
        // the new workbench starts from a blank one.
        if (user_) user_->Exit();
        user_.reset();
        session() = {};
        os::set_program_path("C:\\" + id + "\\DOVIKW.EXE");
        // An existing file is kept, so a test can write its own settings before calling this, as
        // the one with MailInterval=0 does.
        if (!test::exists("C:\\" + id + "\\DOVIKW.INI"))
            test::write_file("C:\\" + id + "\\DOVIKW.INI",
                             "[DOVIKW]\r\nMailEnable=1\r\nPasswordKey=Vp&Qmurk5308\r\n");
        user_.emplace(Rows{"/DC:\\TEAM", "/U" + id});
    }

    // Lets 61.3 seconds go by in three steps with an idle call after each. The last 300 ms give
    // the box time to follow the beep. Once a box is open idling stops, and the caller has to
    // answer it.
    void PassTime() {
        for (const int milliseconds : {0, 61'000, 300}) {
            os::advance_clock(milliseconds);
            if (!user_->InBox()) user_->Do([&] { user_->Frame().Idle(); });
        }
    }

    // The button decides which list is filled, To, Cc or Bcc; the address dialog is the same for
    // all three.
    void Address(int button, const char* entry) {
        user_->Click(button);
        user_->Select(kIdAddressBook, entry);
        user_->Click(kIdAddAddress);
        user_->KeepScreenshot("mail_address");
        user_->Click(kIdOk);
    }

    // Runs into both refusals on the way, first the empty To list and then the empty Subject. The
    // message stays open after each, so the steps simply carry on from there.
    void SendPlan() {
        test::write_file("C:\\WORK\\plan.txt", "Step one\r\n");
        user_->Choose("Network|New Mail...");
        user_->Click("Send");
        EXPECT_THAT(user_->Answer("OK"), StartsWith("The To list may not be empty."));
        Address(kIdChooseTo, "BOB");
        Address(kIdChooseCc, "$APOLLO");
        Address(kIdChooseBcc, "TESS");
        user_->Click("Send");
        EXPECT_THAT(user_->Answer("OK"), StartsWith("The Subject may not be empty."));
        user_->Click(kIdMailAttach);
        user_->Click(kIdAddFile);
        user_->ChooseFile("C:\\WORK\\plan.txt");
        user_->KeepScreenshot("mail_attach");
        user_->Click(kIdOk);
        user_->Fill(kIdSubject, "R&D plan");
        user_->Fill(kIdBody, "Please read it.");
        user_->Check(kIdWantsReceipt);
        user_->KeepScreenshot("mail_send");
        user_->Click("Send");
    }

    // Expects the plan to be the only message in the basket, with kind as its type column, and
    // leaves it open for the caller to answer or close.
    void ViewPlan(const std::string& kind) {
        PassTime();
        EXPECT_EQ(user_->Answer("OK"), "You have new mail.");
        user_->Choose("Network|In Basket...");
        EXPECT_THAT(user_->Answer("OK"), StartsWith("There were 1 files attached to messages."));
        EXPECT_THAT(user_->Rows(kIdMessages), ElementsAre(EndsWith('\t' + kind + "\tADMIN\tR&D plan")));
        user_->Click("View");
        EXPECT_EQ(user_->Text(kIdShownCc), "$apollo");
        EXPECT_EQ(user_->Text(kIdBody), "Please read it.");
        // Viewing is enough to send the receipt; ADMIN later finds one from BOB and one from TESS.
        EXPECT_EQ(user_->Text(kIdReceiptSent), "Receipt sent");
        user_->KeepScreenshot("mail_view");
    }

    // Starts from the message that ViewPlan left open.
    void ReplyAndFile() {
        user_->Click("Reply");
        user_->Check(kIdIncludeText);
        user_->KeepScreenshot("mail_reply_options");
        user_->Click(kIdOk);
        EXPECT_EQ(user_->Text(kIdToList), "admin");
        // The text lands ahead of the quoted message, so ADMIN reads "Done. Please read it."
        user_->Type("Done. ");
        user_->Click("Send");
        user_->Click("Save");
        user_->Click("New");
        user_->Type("Plans");
        user_->KeepScreenshot("mail_new_folder");
        user_->Click(kIdOk);
        EXPECT_EQ(user_->Rows(kIdFolders), (Rows{"Plans", "Sent Mail"}));
        user_->KeepScreenshot("mail_save_in");
        // The first Save belongs to the message and opens the folder choice; this one confirms it
        // and moves the message out of the In Basket.
        user_->Click("Save");
        EXPECT_THAT(user_->Rows(kIdMessages), IsEmpty());
        user_->Click("Close");
    }

    void OpenFolder(const char* name) {
        user_->Choose("Network|Mail Folders...");
        user_->Select(kIdFolders, name);
        user_->KeepScreenshot("mail_folders");
        user_->Click("Open");
        EXPECT_EQ(user_->Caption(), name);
    }

    ProjectRecord project_;
    // Optional, so that StartAs can destroy one user's workbench and build the next in its place.
    std::optional<test::Workbench> user_;
};

TEST_F(Mail, IsSentAnnouncedAnsweredAndFiled) {
    StartAs("ADMIN");
    SendPlan();
    PassTime();
    // ADMIN gets a copy too, through $APOLLO, but one's own mail is not announced.
    EXPECT_FALSE(user_->InBox());

    StartAs("BOB");
    ViewPlan("Mail");
    ReplyAndFile();
    OpenFolder("Plans");
    user_->Click("View");
    user_->Click("Attached...");
    user_->KeepScreenshot("mail_attached_files");
    user_->Click("Open");
    user_->Click("Close");
    EXPECT_EQ(user_->DocumentText(), "Step one\n");
    user_->Choose("Network|Mail Folders...");
    user_->Select(kIdFolders, "Plans");
    user_->Click("Delete");
    EXPECT_EQ(user_->Answer("Yes"), "Are you sure you want to delete the mail folder 'Plans'?");
    EXPECT_EQ(user_->Rows(kIdFolders), (Rows{"In Basket", "Sent Mail"}));
    user_->Click("Close");

    StartAs("TESS");
    ViewPlan("CC");
    user_->Click("Close");
    // A message that was read and closed without being filed leaves the In Basket; it turns up in
    // "Autosaved Mail" below.
    EXPECT_THAT(user_->Rows(kIdMessages), IsEmpty());
    user_->Click("Close");
    OpenFolder("Autosaved Mail");
    user_->DoubleClick(kIdMessages, 0);
    user_->Click("Delete");
    EXPECT_THAT(user_->Rows(kIdMessages), IsEmpty());
    user_->Click("Close");

    StartAs("ADMIN");
    user_->Choose("Network|In Basket...");
    user_->Answer("OK");
    // The newest comes first, so row 1, opened below, is BOB's reply. The last row is ADMIN's own
    // copy of the plan.
    EXPECT_THAT(
        user_->Rows(kIdMessages),
        ElementsAre(EndsWith("Receipt\tTESS\tReceived: R&D plan"), EndsWith("Mail\tBOB\tRe: R&D plan"),
                    EndsWith("Receipt\tBOB\tReceived: R&D plan"), EndsWith("CC\tADMIN\tR&D plan")));
    user_->KeepScreenshot("mail_in_basket");
    user_->DoubleClick(kIdMessages, 1);
    EXPECT_EQ(user_->Text(kIdBody), "Done. Please read it.");
    user_->Click("Close");
    user_->Click("Close");
}

TEST_F(Mail, SentMailShowsItsBlindCopiesAndAReplyWrittenFromIt) {
    StartAs("ADMIN");
    SendPlan();
    OpenFolder("Sent Mail");
    user_->Click("View");
    // Only the sender's stored copy names the blind recipient, at the top of the body; BOB and
    // TESS see the bare text.
    EXPECT_EQ(user_->Text(kIdBody), "Bcc: tess\r\n\r\nPlease read it.");
    user_->Click("Reply");
    user_->Click(kIdOk);
    user_->Click("Send");
    user_->Click("Delete");
    // The reply is stored in this same folder, so with the plan deleted exactly one row is left.
    EXPECT_THAT(user_->Rows(kIdMessages), ElementsAre(EndsWith("\tRe: R&D plan")));
    user_->Click("Close");
}

TEST_F(Mail, NotificationsAreAnnouncedOnceWhenTheUserIsThere) {
    ASSERT_TRUE(write_notification_item("BOB", project_, 0, 0));
    StartAs("BOB");
    // With the user away the news gives one beep and no box. The box waits until the flag is
    // cleared, and a further round of polling stays silent.
    app_inactive_flag = true;
    PassTime();
    EXPECT_EQ(user_->Beeps(), 1);
    EXPECT_FALSE(user_->InBox());
    app_inactive_flag = false;
    PassTime();
    EXPECT_EQ(user_->Answer("OK"), "You have new notifications.");
    PassTime();
    EXPECT_FALSE(user_->InBox());
}

TEST_F(Mail, WithNoIntervalEveryIdleCallPollsUnlessAMenuIsOpen) {
    // Has to be there before StartAs, which would otherwise write a file without MailInterval.
    test::write_file("C:\\BOB\\DOVIKW.INI",
                     "[DOVIKW]\r\nMailEnable=1\r\nMailInterval=0\r\nPasswordKey=Vp&Qmurk5308\r\n");
    StartAs("BOB");
    const auto idle_after = [&](int milliseconds) {
        os::advance_clock(milliseconds);
        user_->Do([&] { user_->Frame().Idle(); });
    };
    idle_after(2'001);
    // As another user's workbench would, so that it counts as news.
    session().team_settings.user_id = "ADMIN";
    ASSERT_TRUE(write_notification_item("BOB", project_, 0, 0));
    session().team_settings.user_id = "BOB";
    menu_loop_flag = true;
    // One millisecond is enough for a poll at interval 0, so only the open menu can account for
    // the silence. The same step beeps once the flag is cleared, and the box follows 300 ms later.
    idle_after(1);
    EXPECT_EQ(user_->Beeps(), 0) << "while a menu is open";
    menu_loop_flag = false;
    idle_after(1);
    EXPECT_EQ(user_->Beeps(), 1);
    idle_after(300);
    EXPECT_EQ(user_->Answer("OK"), "You have new notifications.");
}

TEST_F(Mail, AnOpenInTrayTakesInTheUsersOwnSubmission) {
    const auto submit = [&] {
        user_->Choose("Network|Projects...");
        user_->Select(kIdList, "APOLLO:CORE");
        user_->Click(kIdSubmitReport);
        user_->Click(kIdOk);
        user_->Click("Close");
        PassTime();
        // The user's own submission must not be announced as news.
        EXPECT_FALSE(user_->InBox());
    };
    StartAs("ADMIN");
    submit();
    user_->Choose("Network|Notifications");
    ASSERT_TRUE(user_->Frame().ActiveDocumentFrame());
    EXPECT_EQ(user_->Window().Text(), "Intray APOLLO:CORE");
    EXPECT_EQ(std::ranges::count(user_->DocumentText(), '\n'), 1);
    // The tray stays open during the second submission and grows from one line to two without
    // being opened again.
    submit();
    EXPECT_EQ(std::ranges::count(user_->DocumentText(), '\n'), 2);
}

}  // namespace
}  // namespace dbase
