// Messages on their way from sender to In Basket: their bytes, hostile files, failing writes and crashes.
#include <csignal>
#include <set>

#include "dbase/mail/attachment_files.h"
#include "dbase/mail/delivery.h"
#include "dbase/mail/drop_directory.h"
#include "dbase/mail/in_basket.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/file_faults.h"
#include "tests/dbase/records/small_team.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

using namespace testing;

// The fixture signs in as ADMIN of a small team and plays both ends of the mail. Send() puts a
// message into the drop directory of each recipient, such as C:\TEAM\ADMIN, and Collect() takes
// what waits there for the signed-in user into the In Basket under mail_directory(). A test
// becomes another recipient by changing user_id in the session. Between the two steps the tests
// plant files, make file calls fail or kill a process, then check both the basket and what is left
// in the drop directory.
class MailTransport : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        found_small_team();
    }

    static Delivery Send(const Draft& draft) { return send_message(*session().user_database, draft); }

    // Opens the folder anew each time, so that a test sees what the files hold and not what an
    // earlier object remembers. The former folder is destroyed here, so a reference into its
    // Messages() must not be used after another Collect().
    Arrivals Collect() {
        basket_ = std::move(*open_mail_folder(kInBasket));
        return collect_new_mail(*basket_);
    }

    // at() throws when the message has no attachment, so a lost file fails the test instead of
    // reading past the list.
    static std::string Attached(const MailRecord& message) {
        return test::read_file(join_path(mail_directory(), message.attachments.at(0)));
    }

    // Null until the first Collect().
    std::unique_ptr<MailFolder> basket_;
};

TEST_F(MailTransport, EveryoneGetsOneCopyAndNobodySeesTheBlindOnes) {
    // The long name travels in its short form: "crash r~1.txt" is 13 characters, which leaves one
    // byte of a 14-byte slot.
    test::write_file("C:\\WORK\\Crash Report 2.TXT", "boom");
    // Tess is named in the blind list and also gets a copy of kind 01, the kind ADMIN gets without
    // being named, so a visible place wins over a blind one. Bob, the direct recipient, gets 00
    // and old, who is only in the blind list, gets 02.
    const Delivery delivery = Send({"Hi",
                                    {{"bob"}, {"$apollo", "$none"}, {"..\\x", "old", "tess"}, "Body\r\n"},
                                    {"C:\\WORK\\Crash Report 2.TXT"},
                                    true});
    // Two names that reach nobody don't fail the message as long as others got it; they are only
    // reported.
    EXPECT_TRUE(delivery.verdict);
    EXPECT_THAT(delivery.unreached, ElementsAre("$none", "..\\x"));
    // ADMIN has a copy waiting as well, as the loop below shows, and has_new_mail() still says no.
    EXPECT_FALSE(has_new_mail());

    for (const auto& [user, kind] :
         {std::pair{"BOB", "00"}, {"TESS", "01"}, {"ADMIN", "01"}, {"OLD", "02"}}) {
        session().team_settings.user_id = user;
        const std::vector<std::string> files = waiting_files(kMessageExtension);
        ASSERT_EQ(files.size(), 1) << user;
        // The time of sending differs on each run, so its four bytes are overwritten before
        // comparing. They start at 4 + 4 + 1 + 1 + 9 + 64 + 15 = 98. The text starts at 338, after
        // 16 name slots of 14 bytes, and its address lines leave out the blind recipients.
        EXPECT_EQ(test::read_file(files[0]).replace(98, 4, "TIME"),
                  hex("37 1F 00 2E") + "0027" + hex(kind) + zeros(1) + padded("ADMIN", 9) + padded("Hi", 64) +
                      zeros(15) + "TIME" + hex("01 00") + zeros(8) + hex("01 00") +
                      padded("crash r~1.txt", 16 * 14) + "bob\r\n$apollo,$none\r\n\r\nBody\r\n");
    }
    // With no recipient reached at all the verdict is a refusal, and so it is when an attached
    // file is missing, even though bob exists.
    EXPECT_FALSE(Send({"Hi", {{"nobody"}}}).verdict);
    EXPECT_FALSE(Send({"Hi", {{"bob"}}, {"C:\\WORK\\missing"}}).verdict);
}

// As where the recipient's drop directory can't be made the team's, or written in.
TEST_F(MailTransport, AnUndeliveredMessageSaysWhy) {
    // The hook applies to the whole process, so it is taken out again right after the send, before
    // anything else touches a file.
    os::set_file_fault_hook([](os::FileCall call) {
        return call == os::FileCall::SetMode ? os::Error::AccessDenied : os::Error::None;
    });
    const Delivery delivery = Send({"Hi", {{"bob", "nobody"}}});
    os::set_file_fault_hook({});
    // Bob exists, so the failing call is given as the reason; "nobody" is no user and is listed
    // without one.
    EXPECT_EQ(delivery.verdict.refusal,
              "The message could not be delivered to: bob (access to 'c:\\team\\bob' is denied), nobody.");
}

TEST_F(MailTransport, AFolderFileHasItsDocumentedLayout) {
    // Stored out of order on purpose: the file has to hold them latest first.
    for (const Time sent : {2, 3, 1})
        ASSERT_TRUE(store_in_folder({.sent = sent}, "text", kSentMail));
    const std::string bytes = test::read_file("C:\\DOVIK\\mail\\autosend.~fl");
    // Little-endian AA 00 is 170 and 4A 01 is 330, the lengths that the checks below use for the
    // folder's header and for one record. The 3 after them matches the messages stored.
    EXPECT_EQ(bytes.substr(4, 12), "0027" + hex("AA 00 4A 01 03 00 00 00"));
    EXPECT_EQ(bytes.substr(38, 170),
              zeros(9) + padded("Sent Mail", 32) + padded("C:\\DOVIK\\mail\\sendtext.~tx", 129));
    // Records start at 38 + 170 = 208 and are 330 bytes apart, with the time at byte 90 of each.
    // The times are thus read at 298, 628 and 958 and must be 3, 2 and 1.
    for (const int i : {0, 1, 2})
        EXPECT_EQ(i32_at(bytes, 208 + i * 330 + 90), 3 - i);
}

TEST_F(MailTransport, DeletingFromAnOpenFolderKeepsWhatWasFiledMeanwhile) {
    ASSERT_TRUE(keep_sent_copy({"First"}));
    // This object's list is out of date once the reply is filed. Removing through it must not
    // write that old list back, or the reply would vanish.
    const auto shown = std::move(*open_mail_folder(kSentMail));
    ASSERT_TRUE(keep_sent_copy({"Reply", {.body = "kept"}}));
    ASSERT_TRUE(shown->RemoveMessage(shown->Messages()[0]));

    const auto folder = std::move(*open_mail_folder(kSentMail));
    ASSERT_THAT(folder->Messages(), ElementsAre(Field(&MailRecord::subject, "Reply")));
    // The stored text has address lines before the body, hence EndsWith.
    EXPECT_THAT(*folder->LoadText(folder->Messages()[0]), EndsWith("kept"));
}

TEST_F(MailTransport, AMessageThatCannotBeFetchedCanBeDeleted) {
    test::write_file("C:\\WORK\\held.txt", "x");
    ASSERT_TRUE(Send({"Stuck", {{"admin"}}, {"C:\\WORK\\held.txt"}}).verdict);
    // Keeps the attached file from being taken. The handle stays open to the end of the test, so
    // the last collection is quiet because the message was deleted and not because the file came
    // free.
    const auto held =
        os::File::Open("C:\\TEAM\\ADMIN\\held.txt", {os::Access::ReadWrite, os::Share::Exclusive});
    // The message is listed in the basket in spite of the trouble, which is what lets the user
    // delete it.
    ASSERT_THAT(Collect().troubles, SizeIs(1));
    ASSERT_TRUE(delete_message(*basket_, basket_->Messages().at(0)));

    EXPECT_THAT(Collect().troubles, IsEmpty());
    EXPECT_THAT(basket_->Messages(), IsEmpty());
}

// The attached file has the extension of a waiting message, so under its own name in the drop
// directory the collector would take it for one. Each subject repeats the file's contents, which
// shows that every message got its own file back.
TEST_F(MailTransport, FilesOfOneNameStayApartAndNoneCanPassForAMessage) {
    for (const char* contents : {"one", "two"}) {
        test::write_file("C:\\WORK\\fake.~ml", contents);
        ASSERT_TRUE(Send({contents, {{"admin"}}, {"C:\\WORK\\fake.~ml"}}).verdict);
    }
    EXPECT_EQ(Collect().attached_files, 2);
    ASSERT_EQ(basket_->Messages().size(), 2);
    for (const MailRecord& message : basket_->Messages())
        EXPECT_EQ(Attached(message), message.subject);
    EXPECT_THAT(test::list_directory("C:\\TEAM\\ADMIN"), IsEmpty());
}

TEST_F(MailTransport, BadFilesAreRefusedAndHoldNothingUp) {
    // The names try to climb out of the directory, to pass for another waiting message and to be
    // no file at all. Each is refused by itself, while the message and its text still arrive.
    const MailRecord hostile{.sender = "..\\x",
                             .subject = "Evil",
                             .receipt = Receipt::Requested,
                             .text = 77,
                             .attachments = {"../users.ddb", "..\\USERS.DDB", "00000004.~ml", ".."}};
    const std::string sound = encode_mail_header({.sender = "BOB"});
    test::write_file("C:\\TEAM\\ADMIN\\00000001.~ml", encode_mail_header(hostile) + "text");
    test::write_file("C:\\TEAM\\ADMIN\\00000002.~ml", std::string(400, 'x'));
    // Byte 112 holds 1 in a message with one attached file. Here it becomes 17, one more than the
    // 16 name slots of the header.
    test::write_file("C:\\TEAM\\ADMIN\\00000003.~ml", std::string(sound).replace(112, 1, "\x11"));
    // 100 bytes end long before the 338 that a header takes.
    test::write_file("C:\\TEAM\\ADMIN\\00000004.~ml", sound.substr(0, 100));
    ASSERT_TRUE(send_data_message(*session().user_database, {"admin"}, "data").verdict);
    ASSERT_TRUE(Send({"Good", {{"admin"}}}).verdict);

    // One trouble for each of the four hostile names, and two more from the other files.
    EXPECT_EQ(Collect().troubles.size(), 2 + hostile.attachments.size());
    ASSERT_EQ(basket_->Messages().size(), 2);
    // The hostile message gives no time of sending, so it sorts behind the one just sent.
    EXPECT_EQ(basket_->Messages()[0].subject, "Good");
    EXPECT_EQ(*basket_->LoadText(basket_->Messages()[1]), "text");
    // The message asks for a receipt, but its sender "..\x" is no user that one could go to.
    EXPECT_FALSE(send_receipt(*session().user_database, basket_->Messages()[1]).verdict);
    // Just the folder's own two files: nothing was stored under a name taken from the hostile
    // message.
    EXPECT_THAT(test::list_directory(mail_directory()), ElementsAre("ibtext.~tx", "inbask.~fl"));
    EXPECT_EQ(waiting_files(kMessageExtension).size(), 2);
    EXPECT_FALSE(has_new_mail());
}

// Round n makes the nth write of a collection fail, then collects again without failures. The
// rounds go on until n is past the last write, so each write of a collection fails once.
TEST_F(MailTransport, NoFailingWriteLosesOrDoublesAMessage) {
    static_cast<void>(Collect());
    for (std::size_t n = 1;; ++n) {
        const std::string name = std::to_string(n);
        test::write_file("C:\\WORK\\file", name);
        ASSERT_TRUE(Send({name, {.to = {"admin"}, .body = name}, {"C:\\WORK\\file"}}).verdict);
        // Set only after the send, so that the writes counted are the collector's. It is optional
        // so that it can end before the second collection, and Happened() has to be asked before
        // that.
        std::optional<test::FailingWrite> failing(n);
        const bool complained = !Collect().troubles.empty();
        const bool happened = failing->Happened();
        failing.reset();
        // A failed write must be reported, and without one there must be no complaint.
        EXPECT_EQ(complained, happened) << n;

        EXPECT_THAT(Collect().troubles, IsEmpty());
        // Each round adds exactly one message: a lost one would make the count fall short of n,
        // and one stored twice would exceed it.
        ASSERT_EQ(basket_->Messages().size(), n);
        const MailRecord& message = basket_->Messages()[0];
        EXPECT_EQ(decode_message_text(*basket_->LoadText(message)).body, name);
        EXPECT_EQ(Attached(message), name);
        if (!happened) break;
    }
}

TEST_F(MailTransport, EightSendersAndACollectorThatKeepsDying) {
    constexpr int kSenders = 8, kEach = 100;
    // The subject stands at both ends, so a text that was cut short or mixed with another doesn't
    // compare equal. For "3-42" that is 4 + 300 + 4 = 308 characters.
    const auto body_of = [](const std::string& subject) { return subject + std::string(300, '.') + subject; };
    std::vector<std::unique_ptr<test::ChildProcess>> senders;
    for (int sender = 0; sender < kSenders; ++sender) {
        senders.push_back(std::make_unique<test::ChildProcess>([&] {
            // Changes the user in the child only; this process goes on collecting as ADMIN.
            become("BOB");
            for (int i = 0; i < kEach; ++i) {
                const std::string subject = format_text("%d-%d", sender, i);
                if (!Send({subject, {.to = {"admin"}, .body = body_of(subject)}}).verdict) return 1;
            }
            return 0;
        }));
    }
    for (int round = 0; round < 60; ++round) {
        // Collects without pause until it is killed when the object goes out of scope at the end
        // of the round.
        const test::ChildProcess collector([&] {
            while (Collect().troubles.empty()) {
            }
            return 1;
        });
        // The product is taken modulo 40 first, so the wait is 1 to 40 milliseconds; round 6 gives
        // 1 + 42 % 40 = 3.
        os::sleep_milliseconds(1 + round * 7 % 40);  // only chooses the moment of its death
    }
    // The last collection may only start when nobody sends any more, or the count below could miss
    // late messages.
    for (const auto& sender : senders)
        ASSERT_EQ(sender->Wait(), 0);

    EXPECT_THAT(Collect().troubles, IsEmpty());
    // Opened once for all 800 texts.
    FileDatabase texts(join_path(mail_directory(), "ibtext.~tx"), kInMemory);
    ASSERT_TRUE(texts.Open());
    std::set<std::string> subjects;
    for (const MailRecord& message : basket_->Messages()) {
        // insert() reports false for a subject seen before, which is a message delivered twice.
        // With that ruled out, 8 * 100 different subjects mean that none was lost.
        EXPECT_TRUE(subjects.insert(message.subject).second) << message.subject;
        EXPECT_EQ(decode_message_text(texts.LoadText(message.text).value_or("")).body,
                  body_of(message.subject));
    }
    EXPECT_EQ(subjects.size(), kSenders * kEach);
    EXPECT_THAT(test::list_directory("C:\\TEAM\\ADMIN"), IsEmpty());
}

// What a sender that is killed on its way leaves in the drop directory.
TEST_F(MailTransport, AKilledSendersWholeMessageIsDeliveredAndAPartialOneRemoved) {
    static_cast<void>(Collect());
    // A sender killed while it made the drop directory leaves none.
    const auto on_its_way = [] {
        return test::exists("C:\\TEAM\\ADMIN") ? test::list_directory("C:\\TEAM\\ADMIN")
                                               : std::vector<std::string>();
    };
    std::set<std::string> leftovers_seen;
    std::size_t delivered = 0;
    // The sender dies at its nth file call, before that call is carried out. The loop ends with
    // the first sender that gets through all its calls.
    for (int last_call = 1;; ++last_call) {
        test::ChildProcess sender([&] {
            os::set_file_fault_hook([&, calls = 0](os::FileCall) mutable {
                if (++calls == last_call) raise(SIGKILL);
                return os::Error::None;
            });
            return Send({"Hi", {.to = {"admin"}, .body = std::to_string(last_call)}}).verdict ? 0 : 1;
        });
        const int status = sender.Wait();
        const std::vector<std::string> left = on_its_way();
        ASSERT_LE(left.size(), 1u);
        // A message that is complete but still has its temporary name counts as sent. One under
        // its final name counts only when the sender finished normally.
        const bool is_whole = status == 0 || (!left.empty() && left[0].ends_with(".~ml.~tp"));
        // substr(8) drops the number in front, so "00000001.~ml.~tp" is noted as ".~ml.~tp".
        if (status != 0 && !left.empty())
            leftovers_seen.insert(left[0].starts_with(".dovik-") ? "a file being made" : left[0].substr(8));

        // One that is still being written may not have been claimed yet.
        if (!left.empty() && !is_whole) {
            EXPECT_THAT(Collect().troubles, IsEmpty());
            EXPECT_EQ(on_its_way(), left);
            // 61 seconds is just past the minute for which an incomplete file is spared.
            ASSERT_TRUE(os::set_modified_time("C:\\TEAM\\ADMIN\\" + left[0], os::now() - 61));
        }
        EXPECT_THAT(Collect().troubles, IsEmpty());
        delivered += is_whole;
        ASSERT_EQ(basket_->Messages().size(), delivered) << last_call;
        if (is_whole) {
            EXPECT_EQ(decode_message_text(*basket_->LoadText(basket_->Messages()[0])).body,
                      std::to_string(last_call));
        }
        EXPECT_THAT(on_its_way(), IsEmpty());
        if (status == 0) break;
    }
    // All three kinds must have been met, which shows that the kills reached each stage of
    // sending.
    EXPECT_THAT(leftovers_seen, ElementsAre(".~ml.~tp", ".~tp", "a file being made"));
}

// Whatever a sender or a collector killed at any call leaves in the drop directory, the collection a minute
// later delivers or removes, and nothing arrives twice.
TEST_F(MailTransport, WhatKilledSendersAndCollectorsLeaveIsClearedAMinuteLater) {
    static_cast<void>(Collect());
    test::write_file("C:\\WORK\\PLAN.TXT", "plan");
    const auto send = [](const std::string& subject) {
        return Send({subject, {.to = {"admin"}, .body = subject}, {"C:\\WORK\\PLAN.TXT"}}).verdict ? 0 : 1;
    };
    std::set<std::string> sent;
    // First the senders die, then the collectors. The basket isn't emptied in between, so every
    // round checks all earlier messages again.
    for (const bool collector_dies : {false, true}) {
        for (int last_call = 1;; ++last_call) {
            const std::string subject = format_text("%d-%d", collector_dies, last_call);
            // A collector needs something to collect, so this message is sent whole beforehand and
            // has to arrive whatever happens to the child.
            if (collector_dies) {
                ASSERT_EQ(send(subject), 0);
            }
            test::ChildProcess child([&] {
                os::set_file_fault_hook([&, calls = 0](os::FileCall) mutable {
                    if (++calls == last_call) raise(SIGKILL);
                    return os::Error::None;
                });
                return collector_dies ? static_cast<int>(!Collect().troubles.empty()) : send(subject);
            });
            const int status = child.Wait();
            if (collector_dies || status == 0) sent.insert(subject);
            // Moves the clock by 61 seconds instead of setting file times, so everything left
            // behind is over a minute old at the next collection.
            os::advance_clock(61'000);
            EXPECT_THAT(Collect().troubles, IsEmpty()) << subject;
            if (test::exists("C:\\TEAM\\ADMIN")) {
                EXPECT_THAT(test::list_directory("C:\\TEAM\\ADMIN"), IsEmpty()) << subject;
            }

            // Keeps duplicates, so that comparing its size with that of the set below reveals a
            // message that came twice.
            std::multiset<std::string> received;
            for (const MailRecord& message : basket_->Messages()) {
                received.insert(message.subject);
                ASSERT_EQ(message.attachments.size(), 1u) << message.subject;
                EXPECT_EQ(Attached(message), "plan") << message.subject;
            }
            // A sender killed after its message arrived has sent it all the same.
            if (received.contains(subject)) sent.insert(subject);
            EXPECT_EQ(std::set<std::string>(received.begin(), received.end()), sent) << subject;
            EXPECT_EQ(received.size(), sent.size()) << subject;
            if (status == 0) break;
        }
    }
}

TEST_F(MailTransport, AFileOnItsWayIsLeftAloneWhileItsWriterLives) {
    // The three line ends are two empty address lines and the blank line before an empty body.
    const std::string message = encode_mail_header({.sender = "BOB", .subject = "Late"}) + "\r\n\r\n\r\n";
    for (const char* name : {"00000001.~ml.~tp", "00000002.~tp"}) {
        const std::string path = join_path("C:\\TEAM\\ADMIN", name);
        test::write_file(path, message);
        // An hour old, so that only the open handles below can keep the files from being cleared.
        ASSERT_TRUE(os::set_modified_time(path, os::now() - 3600));
    }
    {
        // Both handles close at the end of this block. The next collection then delivers the
        // complete message and removes the partial one.
        const os::Result<os::File> whole =
            os::File::Open("C:\\TEAM\\ADMIN\\00000001.~ml.~tp", {os::Access::Write, os::Share::Exclusive});
        const os::Result<os::File> partial =
            os::File::Open("C:\\TEAM\\ADMIN\\00000002.~tp", {os::Access::Write, os::Share::Exclusive});
        ASSERT_TRUE(whole && partial);
        EXPECT_THAT(Collect().troubles, IsEmpty());
        EXPECT_THAT(basket_->Messages(), IsEmpty());
        EXPECT_THAT(test::list_directory("C:\\TEAM\\ADMIN"), ElementsAre("00000001.~ml.~tp", "00000002.~tp"));
    }
    EXPECT_THAT(Collect().troubles, IsEmpty());
    ASSERT_EQ(basket_->Messages().size(), 1u);
    EXPECT_EQ(basket_->Messages()[0].subject, "Late");
    EXPECT_THAT(test::list_directory("C:\\TEAM\\ADMIN"), IsEmpty());
}

// A sender in another process that is still at an attached file keeps its temporary file, however old.
TEST_F(MailTransport, ALiveSendersTemporaryFileIsKeptHoweverOld) {
    // Nothing has been sent in this test, so the directory must be made before the child can put a
    // file there.
    ASSERT_TRUE(make_drop_directory("ADMIN"));
    const auto temporaries = [] { return test::list_directory("C:\\TEAM\\ADMIN"); };
    test::ChildProcess sender([] {
        // The unfinished replacement keeps its temporary file while the child sleeps in pause().
        const os::Result<os::Replacement> copy = os::Replacement::Begin("C:\\TEAM\\ADMIN\\PLAN.TXT");
        ::pause();
        return copy ? 0 : 1;
    });
    // The child runs at its own pace, so the file may take a moment to appear.
    ASSERT_TRUE(test::eventually([&] { return temporaries().size() == 1; }));
    const std::string path = "C:\\TEAM\\ADMIN\\" + temporaries()[0];
    ASSERT_TRUE(os::set_modified_time(path, os::now() - 3600));
    os::advance_clock(61'000);
    EXPECT_THAT(Collect().troubles, IsEmpty());
    EXPECT_TRUE(test::exists(path));
    // The claim ends with the process, and nothing else protects a file of this age.
    sender.Kill();
    EXPECT_THAT(Collect().troubles, IsEmpty());
    EXPECT_THAT(temporaries(), IsEmpty());
}

// Where nobody's claim can be seen, a whole one might still be held by its writer until it is a minute old.
TEST_F(MailTransport, WhereClaimsAreNotHeldAWholeLeftoverIsDeliveredOnceAMinuteOld) {
    // In effect until the end of the test. With claims that can be seen, a complete leftover is
    // delivered at once; here its age has to decide.
    const test::UnheldClaims no_locks;
    const std::string path = "C:\\TEAM\\ADMIN\\00000001.~ml.~tp";
    test::write_file(path, encode_mail_header({.sender = "BOB", .subject = "Late"}) + "\r\n\r\n\r\n");
    EXPECT_THAT(Collect().troubles, IsEmpty());
    EXPECT_THAT(basket_->Messages(), IsEmpty());
    ASSERT_TRUE(os::set_modified_time(path, os::now() - 61));
    EXPECT_THAT(Collect().troubles, IsEmpty());
    ASSERT_EQ(basket_->Messages().size(), 1u);
    EXPECT_THAT(test::list_directory("C:\\TEAM\\ADMIN"), IsEmpty());
}

TEST_F(MailTransport, AReceiptGoesToTheSenderWithTheSubjectCutToFit) {
    const Delivery delivery =
        send_receipt(*session().user_database, {.sender = "BOB", .subject = std::string(64, 'x')});
    ASSERT_TRUE(delivery.verdict);
    session().team_settings.user_id = "BOB";
    EXPECT_THAT(Collect().troubles, IsEmpty());
    ASSERT_EQ(basket_->Messages().size(), 1);
    const MailRecord& receipt = basket_->Messages()[0];
    EXPECT_EQ(receipt.kind, MailKind::Receipt);
    EXPECT_EQ(receipt.sender, "ADMIN");
    // "Received: " takes 10 of the 64 characters, which leaves 54 for the old subject.
    EXPECT_EQ(receipt.subject, "Received: " + std::string(54, 'x'));
    // A receipt asks for none itself, or two users could send them back and forth without end.
    EXPECT_EQ(receipt.receipt, Receipt::None);
}

TEST_F(MailTransport, AReplyFollowsTheOptions) {
    const MessageText text{{"a", "b"}, {"c"}, {"d"}, "Body"};
    // With the options off, a reply goes to the sender alone and quotes nothing.
    EXPECT_EQ(reply_to({.sender = "BOB"}, text).text, MessageText{{"bob"}});
    session().mail = {.reply_to_recipients = true, .reply_to_cc = true, .reply_includes_text = true};
    // The original recipients take the sender's place, and the blind recipient "d" is dropped even
    // with all options on.
    EXPECT_EQ(reply_to({.sender = "BOB"}, text).text, (MessageText{{"a", "b"}, {"c"}, {}, "Body"}));
    // A prefix in other letter case isn't doubled. In the next check "Re: " and 60 characters fill
    // the limit of 64.
    EXPECT_EQ(reply_to({.subject = "RE: x"}, text).subject, "RE: x");
    EXPECT_EQ(reply_to({.subject = std::string(64, 'x')}, text).subject, "Re: " + std::string(60, 'x'));
}

}  // namespace
}  // namespace dbase
