#include "store/calendarnotices.h"
#include "store/connection.h"
#include "store/databaseid.h"
#include "store/dberror.h"
#include "store/history.h"
#include "store/drivetype.h"
#include "store/engine.h"
#include "store/postgresengine.h"
#include "store/recordset.h"
#include "store/schema.h"
#include "store/recordsettext.h"
#include "store/revisions.h"
#include "store/scramble.h"
#include "store/serveraddress.h"
#include "store/transaction.h"

#include "printers.h"
#include "testdatabase.h"
#include "testserver.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <libpq-fe.h>
#include <signal.h>

#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>

using namespace dayvane;
using namespace dayvane::test;

namespace {

int error_number(const std::function<void()> &action) { return db_failure(action).section(u' ', 0, 0).toInt(); }

struct Refusal { const char *text; int number; };

// A value as each typed reader gives it, and as QVariant converts it.
using Typed = std::tuple<bool, int, qint64, QString, QDate>;
Typed typed(const QVariant &v) { return {v.isNull(), v.toInt(), v.toLongLong(), v.toString(), v.toDate()}; }

// The query, then each parameter as "name:TYPE=value" ("name:TYPE" when declared without a value).
QString parsed(const char *text)
{
    static const char *const types[] = {"Long", "Short", "DateTime", "Text"};
    const RecordSetText t = parse_record_set_text(QString::fromUtf8(text));
    QString result = t.query;
    for (const QueryParameter &p : t.parameters) {
        result += QStringLiteral(" %1:%2").arg(p.name, QLatin1String(types[int(p.type)]));
        if (p.has_value)
            result += u'=' + p.value.toString();
    }
    return result;
}

// A freshly filled database on each back end, and a second workstation on it; the SQL quotes names for the server.
class SampleFile : public ::testing::TestWithParam<Backend>
{
protected:
    RecordSet open(const QString &text) { return RecordSet::open(db, text); }
    static QString calendar(qint64 id) { return QStringLiteral("PARAMETERS RecordID Long=%1; SELECT Q004.* FROM Q004;").arg(id); }
    qint64 value(const char *sql) { return scalar(db, QString::fromUtf8(sql)); }
    // The fields (comma-separated) of every record of `query`, "null" for null, joined by "," and the records by "|".
    QString records(const QString &query, const char *fields)
    {
        RecordSet set = open(query);
        QStringList rows;
        for (; !set.eof(); set.move_next()) {
            QStringList values;
            for (const QString &field : QString::fromUtf8(fields).split(u',')) {
                const int i = set.field_index(field);
                EXPECT_EQ(Typed(set.is_null(i), set.field_int(i), set.field_int64(i), set.field_text(i), set.field_date(i)),
                          typed(set.field(i))) << field.toStdString();
                values << (set.is_null(field) ? QStringLiteral("null") : set.field(field).toString());
            }
            rows << values.join(u',');
        }
        EXPECT_EQ(set.record_count(), rows.size()) << query.toStdString();
        return rows.join(u'|');
    }
    // The first value of `sql`, once the typed readers and the same row as a
    // record set keeps it are found to agree with it.
    QVariant first_value(const QString &sql)
    {
        Statement read = db.prepare(sql);
        if (!read.step()) {
            ADD_FAILURE() << sql.toStdString();
            return {};
        }
        const QVariant value = read.column(0);
        EXPECT_EQ(Typed(read.column_is_null(0), read.column_int(0), read.column_int64(0), read.column_text(0), read.column_date(0)),
                  typed(value)) << sql.toStdString();
        const std::unique_ptr<ResultRows> rows = read.take_rows();
        const QVariant kept = rows->value(0, 0);
        EXPECT_TRUE(kept.typeId() == value.typeId() && kept == value) << sql.toStdString();
        EXPECT_EQ(Typed(rows->is_null(0, 0), rows->int32(0, 0), rows->int64(0, 0), rows->text(0, 0), rows->date(0, 0)),
                  typed(value)) << sql.toStdString();
        return value;
    }
    // A change of zeta's days: a minute more on each, then `more`.
    qint32 add_a_minute(Database &to, qint32 remembered, const std::function<void()> &more = {})
    {
        return change_calendar_days(to, s.zeta, remembered, QDate(2024, 1, 1), QDate(2024, 12, 31), [&](std::vector<DayState> &days) {
            to.exec(QStringLiteral("UPDATE days SET minutes1 = minutes1 + 1 WHERE \"NameLink\" = %1;").arg(s.zeta));
            if (more)
                more();
            days = read_day_states(to, s.zeta, QDate(2024, 1, 1), QDate(2024, 12, 31));
            return QStringLiteral("A minute added");
        });
    }

    TestDatabase t{GetParam()};
    const Sample s = fill_sample(t.db());
    Database &db = t.db();
    Database second = open_existing_database(t.path());
};
using StoredQueries = SampleFile;
using RecordSetWrites = SampleFile;
using Revisions = SampleFile;

INSTANTIATE_TEST_SUITE_P(Backends, StoredQueries, ::testing::ValuesIn(backends()), backend_name);
INSTANTIATE_TEST_SUITE_P(Backends, RecordSetWrites, ::testing::ValuesIn(backends()), backend_name);
INSTANTIATE_TEST_SUITE_P(Backends, Revisions, ::testing::ValuesIn(backends()), backend_name);

} // namespace

TEST_P(StoredQueries, EachYieldsExactlyItsRecordsInOrder)
{
    const qint64 new_year = scalar(db, QStringLiteral("SELECT id FROM days WHERE \"DateVal\" = '2024-01-01'"));
    // A year whose two most frequent work patterns tie, and whose paid-only days, however many, are no work days.
    const qint64 ties = execute(db, QStringLiteral("INSERT INTO calendars (\"Name\") VALUES ('ties');"), {});
    const qint64 year = execute(db, QStringLiteral("INSERT INTO calendar_years (\"CalendarLink\", \"YearVal\") VALUES (?, 2025);"), {ties});
    for (const char *date : {"2025-03-04", "2025-03-05"})
        insert_day(db, ties, year, QString::fromLatin1(date), QStringLiteral("y@600>700"), 100, 100);
    for (const char *date : {"2025-03-02", "2025-03-09"})
        insert_day(db, ties, year, QString::fromLatin1(date), QStringLiteral("y@480>500+n@500>520"), 20, 40);
    for (int day = 10; day < 20; ++day)
        insert_day(db, ties, year, QStringLiteral("2025-03-%1").arg(day), QStringLiteral("n@0>60"), 0, 60);
    // `text` with the sample's ids in place of their names in braces.
    const auto with_ids = [&](const char *text) {
        const std::pair<const char *, qint64> ids[] = {
            {"{zeta}", s.zeta}, {"{alpha}", s.alpha}, {"{empty}", s.empty},       {"{zeta_2024}", s.zeta_2024},
            {"{ann}", s.ann},   {"{bob}", s.bob},     {"{new_year}", new_year}, {"{ties}", ties}};
        QString result = QString::fromUtf8(text);
        for (const auto &[name, id] : ids)
            result.replace(QLatin1String(name), QString::number(id));
        return result;
    };
    const char *zeta_2024_days = "PARAMETERS CalendarID Long={zeta}, [Year] Short=2024; SELECT Q003.* FROM Q003;";
    struct Case { const char *query, *fields, *expected; };
    const Case cases[] = {
        // Names without regard to case, then years; a calendar without years still has its row, with a null year.
        {"SELECT Q000.* FROM Q000;", "Name,YearVal,id,OwnerLink,OwnerName,RestrictRead,revision",
         "Alpha,2024,{alpha},0,null,false,0|beta,null,{empty},0,null,false,0|ties,2025,{ties},0,null,false,0|"
         "zeta office,2023,{zeta},{ann},Ann Smith,true,0|zeta office,2024,{zeta},{ann},Ann Smith,true,0"},
        // A used name whatever its case; the text is a value, never SQL.
        {"PARAMETERS NameTest Text ( 255 )='Alpha'; SELECT Q001.* FROM Q001;", "Name", "Alpha"},
        {"PARAMETERS NameTest Text ( 255 )='ALPHA'; SELECT Q001.* FROM Q001;", "Name", "Alpha"},
        {"PARAMETERS NameTest Text ( 255 )='Alph'; SELECT Q001.* FROM Q001;", "Name", ""},
        {"PARAMETERS NameTest Text ( 255 )='Alpha'' OR ''1''=''1'; SELECT Q001.* FROM Q001;", "Name", ""},
        // One calendar year, its days and the calendar's range of years.
        {"PARAMETERS CalendarID Long={zeta}, [Year] Short=2024; SELECT Q002.* FROM Q002;", "id", "{zeta_2024}"},
        {zeta_2024_days, "DateVal", "2024-01-01|2024-01-02|2024-01-07|2024-01-08|2024-01-09|2024-01-10"},
        {zeta_2024_days, "Date comment", "New Year's Day|null|null|null|null|null"},
        {"PARAMETERS CalendarID Long={zeta}; SELECT Q005.* FROM Q005;", "CalendarLink,FirstYear,LastYear,count_of_years",
         "{zeta},2023,2024,2"},
        // Records by id: exactly the one.
        {"PARAMETERS RecordID Long={alpha}; SELECT Q004.* FROM Q004;", "Name", "Alpha"},
        {"PARAMETERS RecordID Long={new_year}; SELECT Q006.* FROM Q006;", "minutes2,YearLink", "510,{zeta_2024}"},
        {"PARAMETERS UserID Long={bob}; SELECT Q017.* FROM Q017;", "LastName", "Adams"},
        {"PARAMETERS UserID Long={ann}; SELECT Q015.* FROM Q015;", "Name,password", "Ann Smith,null"},
        // Day lists in date order, both ends included; the other calendar's 2024-01-08 left out. 7 January 2024 is a Sunday.
        {"PARAMETERS CalendarID Long={zeta}, StartDt DateTime=#1/1/2024#, EndDt DateTime=#1/1/2024#; SELECT *  FROM Q008;",
         "id", "{new_year}"},
        {"PARAMETERS CalendarID Long={zeta}, StartDt DateTime=#12/31/2023#, EndDt DateTime=#1/8/2024#; SELECT *  FROM Q008;",
         "DateVal", "2023-12-31|2024-01-01|2024-01-02|2024-01-07|2024-01-08"},
        {"PARAMETERS CalendarID Long={zeta}, YearID Long={zeta_2024}, [Date] DateTime=#1/7/2024#; SELECT Q007.* FROM Q007;",
         "DateVal,WkDay,DayType", "2024-01-07,1,0|2024-01-08,2,0|2024-01-09,3,0|2024-01-10,4,0"},
        // The most frequent work pattern, of two as frequent the earlier; none in a year without work days.
        {"PARAMETERS CalendarID Long={zeta}, [Year] Short=2024; SELECT Q009.* FROM Q009;", "TimeSegments,work,pay",
         "y@480>720+y@750>990,480,480"},
        {"PARAMETERS CalendarID Long={ties}, [Year] Short=2025; SELECT Q009.* FROM Q009;", "TimeSegments,work,pay",
         "y@480>500+n@500>520,20,40"},
        {"PARAMETERS CalendarID Long={empty}, [Year] Short=2024; SELECT Q009.* FROM Q009;", "TimeSegments", ""},
        // Users by last name, and how many calendars each owns.
        {"SELECT Q010.* FROM Q010;", "LastName,EmployeeID", "Adams,E2|Smith,E1"},
        {"PARAMETERS UserID Long={ann}; SELECT Q014.* FROM Q014;", "OwnerCount", "1"},
        {"PARAMETERS UserID Long={bob}; SELECT Q014.* FROM Q014;", "OwnerCount", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(records(with_ids(c.query), c.fields), with_ids(c.expected)) << c.query;

    // Each kind of value reads back as the type it was written as.
    const QByteArray bytes("\0x\xff\0", 4);
    execute(db, QStringLiteral("INSERT INTO system_variables (\"Variable\", \"Value\") VALUES (?, ?);"),
            {QStringLiteral("\U0001F5D3 plan"), bytes});
    const std::pair<const char *, QVariant> kinds[] = {
        {"SELECT \"Date comment\" FROM days WHERE \"DateVal\" = '2024-01-02'", QVariant()},
        {"SELECT \"DateVal\" FROM days WHERE \"DateVal\" = '2023-12-31'", QDate(2023, 12, 31)},
        {"SELECT \"RestrictRead\" FROM calendars WHERE \"Name\" = 'zeta office'", true},
        {"SELECT minutes2 FROM days WHERE \"DateVal\" = '2024-01-01'", 510},
        {"SELECT -5000000000", qint64(-5000000000)},
        {"SELECT \"Value\" FROM system_variables", bytes},
        {"SELECT \"Variable\" FROM system_variables", QStringLiteral("\U0001F5D3 plan")},
    };
    for (const auto &[sql, expected] : kinds) {
        const QVariant value = first_value(QString::fromUtf8(sql));
        EXPECT_EQ(value.typeId(), expected.typeId()) << sql;
        EXPECT_EQ(value, expected) << sql;
    }

    // SQL planted in the stored table is reported, never run: here a Q004 giving every calendar but the one asked for.
    db.exec(QStringLiteral("UPDATE stored_query SET select_sql = 'SELECT id, \"Name\", \"OwnerLink\", \"RestrictRead\","
                           " revision FROM calendars WHERE id <> :RecordID' WHERE name = 'Q004';"));
    EXPECT_EQ(RecordSet::open(second, calendar(s.alpha)).field(QStringLiteral("Name")).toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(stored_query_differences(db), QStringList{QStringLiteral("Q004")});
    // Nothing in a file reaches past it: no other file is attached to it.
    if (GetParam() == Backend::File) {
        EXPECT_THROW(db.exec(QStringLiteral("ATTACH DATABASE '%1-planted' AS planted KEY '';").arg(t.path())), DbError);
    }
}

TEST_P(RecordSetWrites, AddEditAndDeleteWriteThrough)
{
    // A name that is a value, never SQL; the new record carries its defaults.
    const QString name = QStringLiteral("O'Brien's \"team\"; -- 100%");
    const QString name_test = QStringLiteral("PARAMETERS NameTest Text ( 255 )=%1; SELECT Q001.* FROM Q001;").arg(sql_text_literal(name));
    RecordSet added = open(name_test);
    ASSERT_TRUE(added.eof());
    added.add_new();
    write_record(added, {{"Name", name}});
    EXPECT_EQ(added.record_count(), 1);
    added.move_last();
    const qint64 id = added.field(QStringLiteral("id")).toLongLong();
    EXPECT_GT(id, s.empty);  // after every calendar there is
    EXPECT_EQ(id, added.last_added_id());
    EXPECT_EQ(records(name_test, "Name"), name);
    EXPECT_EQ(records(calendar(id), "Name,revision,OwnerLink,RestrictRead"), name + QStringLiteral(",0,0,false"));
    RecordSet set = open(calendar(s.alpha));
    set.edit();
    const QString long_name(255, QChar(u'é'));
    set.set_field(QStringLiteral("Name"), long_name);
    EXPECT_EQ(set.field(QStringLiteral("Name")).toString(), long_name);  // the edit buffer
    write_record(set, {{"revision", set.field(QStringLiteral("revision")).toInt() + 1}, {"RestrictRead", true}});
    set.close();
    EXPECT_EQ(records(calendar(s.alpha), "Name,revision,RestrictRead"), long_name + QStringLiteral(",1,true"));
    // Edit while reading: every record of a range, nulls included.
    RecordSet days = open(QStringLiteral("PARAMETERS CalendarID Long=%1, StartDt DateTime=#1/1/2024#, "
                                         "EndDt DateTime=#1/31/2024#; SELECT Q008.* FROM Q008;").arg(s.zeta));
    ASSERT_EQ(days.record_count(), 6);
    for (; !days.eof(); days.move_next()) {
        days.edit();
        write_record(days, {{"TimeSegments", QVariant()}, {"Date comment", QStringLiteral("closed")}, {"minutes1", 0}});
    }
    EXPECT_EQ(value("SELECT count(*) FROM days WHERE \"TimeSegments\" IS NULL AND \"Date comment\" = 'closed' AND minutes1 = 0"), 6);
    // The other calendar's days are untouched.
    EXPECT_EQ(value("SELECT count(*) FROM days WHERE \"Date comment\" IS NULL"), 2);
    RecordSet deleted = open(calendar(s.zeta));
    deleted.delete_record();
    EXPECT_EQ(deleted.record_count(), 0);
    EXPECT_EQ(error_number([&] { deleted.field(QStringLiteral("Name")); }), DbError::NoCurrentRecord);
    deleted.move_next();
    EXPECT_TRUE(deleted.eof());
    EXPECT_EQ(records(calendar(s.zeta), "Name"), QString());
    // Years and days go with their calendar: no orphans; alpha's one day stays.
    EXPECT_EQ(std::tuple(value("SELECT count(*) FROM calendar_years"), value("SELECT count(*) FROM days")), std::tuple(1, 1));
    // A year deleted through Q002 takes its days too.
    open(QStringLiteral("PARAMETERS CalendarID Long=%1, [Year] Short=2024; SELECT Q002.* FROM Q002;").arg(s.alpha)).delete_record();
    EXPECT_EQ(value("SELECT count(*) FROM days"), 0);
    // The system password matches its stored scrambled form byte for byte.
    const auto password_matches = [&](const QByteArray &typed) {
        const QString check = QStringLiteral("PARAMETERS [Password] Text ( 255 ); SELECT Q011a.* FROM Q011a;");
        return RecordSet::open(db, check, {{QStringLiteral("Password"), *scramble_text(typed)}}).record_count() > 0;
    };
    // The database's id: made with it, one row only; made again on first need in a database from before its table
    // (not by a connection that only looks); out of the system password's way in a table of its own.
    const std::optional<QString> made_with_it = read_database_id(db);
    ASSERT_TRUE(made_with_it && made_with_it->size() == 32);
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO database_identity (id) VALUES ('%1');").arg(new_database_id())), DbError);
    db.exec(QStringLiteral("DROP TABLE database_identity;"));
    Database looking = open_for_inspection(t.path());
    EXPECT_EQ(ensure_database_id(looking), std::nullopt);
    const std::optional<QString> made = ensure_database_id(db);
    EXPECT_TRUE(made && *made != *made_with_it);
    EXPECT_EQ(ensure_database_id(second), made);
    EXPECT_EQ(records(QStringLiteral("SELECT Q011.*FROM Q011;"), "Variable"), QString());
    EXPECT_FALSE(password_matches("secret"));
    // A stored form holding a zero byte and a quote; the routine is its own inverse.
    const QByteArray stored("\0'cd5", 5);
    const QByteArray typed = *scramble_text(stored);
    RecordSet variables = open(QStringLiteral("SELECT Q011.* FROM Q011;"));
    variables.add_new();
    write_record(variables, {{"Variable", QStringLiteral("System password")}, {"Value", stored}});
    EXPECT_TRUE(password_matches(typed));
    EXPECT_FALSE(password_matches(typed.left(4)));
    EXPECT_FALSE(password_matches(typed + 'x'));
    // Read from the table: a server's queries never give a password out.
    const auto stored_bytes = [&](const QString &sql) {
        Statement read = db.prepare(sql);
        return read.step() ? read.column(0).toByteArray() : QByteArray();
    };
    EXPECT_EQ(stored_bytes(QStringLiteral("SELECT \"Value\" FROM system_variables")), stored);
    // Every byte value survives the database as it is.
    QByteArray every_byte(256, 0);
    std::iota(every_byte.begin(), every_byte.end(), char(0));
    RecordSet users = open(QStringLiteral("PARAMETERS UserID Long=0; SELECT Q017.* FROM Q017;"));
    users.add_new();
    write_record(users, {{"LastName", QStringLiteral("Bytes")}, {"password", *scramble_text(every_byte)}});
    EXPECT_EQ(*scramble_text(stored_bytes(QStringLiteral("SELECT password FROM users WHERE id = %1").arg(users.last_added_id()))),
              every_byte);
}

TEST_P(RecordSetWrites, RefusesWhatCannotBeDone)
{
    RecordSet read_only = open(QStringLiteral("PARAMETERS CalendarID Long=%1, YearID Long=%2, [Date] DateTime=#1/1/2024#; "
                                              "SELECT Q007.* FROM Q007;").arg(s.zeta).arg(s.zeta_2024));
    EXPECT_EQ(error_number([&] { read_only.edit(); }), DbError::NotUpdatable);
    EXPECT_EQ(error_number([&] { read_only.add_new(); }), DbError::NotUpdatable);
    EXPECT_EQ(error_number([&] { read_only.field(QStringLiteral("nope")); }), DbError::UnknownField);
    RecordSet set = open(calendar(s.alpha));
    EXPECT_EQ(error_number([&] { set.set_field(QStringLiteral("Name"), QStringLiteral("x")); }), DbError::NotEditing);
    EXPECT_EQ(error_number([&] { set.update(); }), DbError::NotEditing);
    set.edit();
    EXPECT_EQ(error_number([&] { set.set_field(QStringLiteral("id"), 5); }), DbError::NotUpdatable);
    set.cancel_update();
    // Another workstation deleted the record after it was read.
    db.exec(QStringLiteral("DELETE FROM calendars WHERE id = %1;").arg(s.alpha));
    set.edit();
    EXPECT_EQ(error_number([&] { write_record(set, {{"Name", QStringLiteral("x")}}); }), DbError::RecordChanged);
    // A second record for one calendar date.
    RecordSet days = open(QStringLiteral("PARAMETERS CalendarID Long=%1, [Year] Short=2024; SELECT Q003.* FROM Q003;").arg(s.zeta));
    days.add_new();
    EXPECT_EQ(error_number([&] { write_record(days, {{"NameLink", s.zeta}, {"YearLink", s.zeta_2024}, {"DateVal", QDate(2024, 1, 2)}}); }),
              19);  // constraint
    // Unknown queries and parameters, missing values.
    const Refusal cases[] = {
        {"SELECT Q012.* FROM Q012;", DbError::UnknownQuery},
        {"PARAMETERS Bogus Long=1; SELECT Q004.* FROM Q004;", DbError::UnknownParameter},
        {"SELECT Q004.* FROM Q004;", DbError::MissingParameter},
        {"PARAMETERS [Password] Text; SELECT Q011a.* FROM Q011a;", DbError::MissingParameter},
        {"PARAMETERS RecordID Long='1'; SELECT Q004.* FROM Q004;", DbError::RecordSetSyntax},
    };
    for (const Refusal &c : cases)
        EXPECT_EQ(error_number([&] { open(QString::fromUtf8(c.text)); }), c.number) << c.text;
}

TEST_P(Revisions, CheckAndIncrementWithTheirOwnMessagesAndReadOwnershipAndYears)
{
    const bool server = GetParam() == Backend::Server;
    EXPECT_EQ(listen_for_calendar_changes(second), server);
    EXPECT_EQ(db_failure([&] { check_calendar_revision(db, s.alpha, 0); }), QString());
    EXPECT_EQ(increment_calendar_revision(db, s.alpha), 1);
    EXPECT_EQ(db_failure([&] { check_calendar_revision(db, s.alpha, 0); }), u"513 Calendar is out of date.");
    EXPECT_EQ(db_failure([&] { check_calendar_revision(db, 999, 0); }), u"513 DB record not found");
    EXPECT_EQ(db_failure([&] { increment_calendar_revision(db, 999); }), u"513 DB record not found.");
    EXPECT_EQ(db_failure([&] { check_and_increment_calendar_revision(db, s.alpha, 0); }), u"513 DB record out of date");
    EXPECT_EQ(db_failure([&] { check_and_increment_calendar_revision(db, 999, 0); }), u"513 DB record not found");
    EXPECT_EQ(check_and_increment_calendar_revision(db, s.alpha, 1), 2);
    const CalendarOwnership zeta = read_calendar_ownership(db, s.zeta);
    EXPECT_EQ(std::tuple(qint64(zeta.owner_id), zeta.restrict_read), std::tuple(s.ann, true));
    EXPECT_EQ(db_failure([&] { read_calendar_ownership(db, 999); }), u"513 DB record not found.");
    const YearRange range = read_calendar_year_range(db, s.zeta);
    EXPECT_EQ(std::tuple(range.first_year, range.last_year, range.count), std::tuple(2023, 2024, 2));
    EXPECT_EQ(read_calendar_year_range(db, s.empty).count, 0);
    // Of two workstations the first wins; a failed change writes nothing.
    const QString minutes = QStringLiteral("SELECT minutes1 FROM days WHERE \"DateVal\" = '2024-01-08' AND \"NameLink\" = %1").arg(s.zeta);
    // Both loaded the calendar at revision 0; the first saves.
    EXPECT_EQ(add_a_minute(db, 0), 1);
    EXPECT_EQ(db_failure([&] { add_a_minute(second, 0); }), u"513 Calendar is out of date.");
    EXPECT_EQ(scalar(second, minutes), 481);
    // After reloading, the second goes through.
    EXPECT_EQ(add_a_minute(second, 1), 2);
    // A failure half-way, here renaming onto a used name whatever its case (the engine's 19), changes nothing.
    const QString renamed = db_failure([&] {
        add_a_minute(db, 2, [&] {
            RecordSet calendar = RecordSet::open(db, calendar_record_query(qint32(s.zeta)));
            calendar.edit();
            calendar.set_field(QStringLiteral("Name"), QStringLiteral("ALPHA"));
            calendar.update();
        });
    });
    EXPECT_TRUE(renamed.startsWith(u"19 ")) << renamed.toStdString();
    EXPECT_EQ(value("SELECT revision FROM calendars WHERE \"Name\" = 'zeta office'"), 2);
    EXPECT_EQ(scalar(db, minutes), 482);
    // A server tells the second workstation each committed revision, its own
    // too, in the order committed; nothing of the change that failed. A
    // file tells nothing: its revision is read.
    scalar(second, QStringLiteral("SELECT 1"));  // the notices arrive before its answer
    const qint32 alpha_id = qint32(s.alpha), zeta_id = qint32(s.zeta);
    const HeardChanges heard = take_calendar_changes(second);
    EXPECT_FALSE(heard.lost);
    const std::vector<CalendarChange> told{{alpha_id, 1}, {alpha_id, 2}, {zeta_id, 1}, {zeta_id, 2}};
    EXPECT_EQ(heard.changes, server ? told : std::vector<CalendarChange>());
    EXPECT_EQ(peek_calendar_revision(second, zeta_id), 2);
    EXPECT_EQ(peek_calendar_revision(second, 999), std::nullopt);
    // A second writer is busy until the first ends; nested changes are savepoints.
    db.exec(QStringLiteral("UPDATE calendars SET revision = 0;"));
    second.set_busy_timeout(100);
    {
        Transaction first(db);
        db.exec(QStringLiteral("UPDATE calendars SET revision = revision + 1;"));
        // A file refuses at once, a server at the first request.
        const QString busy = db_failure([&] {
            Transaction transaction(second);
            second.exec(QStringLiteral("UPDATE calendars SET revision = revision + 100;"));
        });
        EXPECT_TRUE(busy.startsWith(u"5 ") && busy.contains(QStringLiteral("in use"))) << busy.toStdString();
        // The record a change checks is locked for other changes, never for a workstation that only reads it.
        EXPECT_EQ(open(calendar(s.zeta)).field(QStringLiteral("revision")), 1);
        EXPECT_EQ(db_failure([&] { RecordSet::open(second, calendar(s.zeta)); }), QString());
        // A look at the revision sees what is committed, never inside a change.
        EXPECT_EQ(peek_calendar_revision(second, zeta_id), 0);
        EXPECT_EQ(peek_calendar_revision(db, zeta_id), std::nullopt);
        first.commit();
    }
    {
        Transaction transaction(second);
        second.exec(QStringLiteral("UPDATE calendars SET revision = revision + 10;"));
        transaction.commit();
    }
    EXPECT_EQ(value("SELECT min(revision) FROM calendars"), 11);
    // A file being written is skipped at once, its busy time-out kept.
    if (!server) {
        db.exec(QStringLiteral("BEGIN EXCLUSIVE;"));
        EXPECT_EQ(peek_calendar_revision(second, zeta_id), std::nullopt);
        db.exec(QStringLiteral("ROLLBACK;"));
        EXPECT_EQ(scalar(second, QStringLiteral("PRAGMA busy_timeout;")), 100);
        EXPECT_EQ(peek_calendar_revision(second, zeta_id), 11);
    }
    const char *revisions = "SELECT max(revision) FROM calendars";
    {
        Transaction outer(db);
        db.exec(QStringLiteral("UPDATE calendars SET revision = 1;"));
        {
            Transaction inner(db);
            db.exec(QStringLiteral("UPDATE calendars SET revision = 2;"));
        }  // rolled back to the savepoint: the outer change stays
        EXPECT_EQ(value(revisions), 1);
        {
            Transaction inner(db);
            db.exec(QStringLiteral("UPDATE calendars SET revision = 3;"));
            inner.commit();
        }
        EXPECT_TRUE(db.in_transaction());
    }  // the outer one decides: nothing is written
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(value(revisions), 11);
    {
        Transaction outer(db);
        Transaction inner(db);
        db.exec(QStringLiteral("UPDATE calendars SET revision = 4;"));
        inner.commit();
        outer.commit();
    }
    EXPECT_EQ(value(revisions), 4);
    if (GetParam() == Backend::Server) {
        // A change of one calendar waits only for that calendar's writers and
        // for one of the whole database, which waits for every writer. The
        // locks are held under a writer's keys by a libpq session of the
        // test's own, and once by the program.
        const std::unique_ptr<PGconn, void (*)(PGconn *)> raw(PQconnectdb(t.path().toUtf8().constData()), PQfinish);
        const QString writer = QStringLiteral("pg_advisory_xact_lock_shared(7320151), pg_advisory_xact_lock(7320151, %1)");
        const auto save_zeta = [&] {
            add_a_minute(second, qint32(scalar(db, QStringLiteral("SELECT revision FROM calendars WHERE id = %1").arg(s.zeta))));
        };
        const auto change_users = [&] {
            Transaction whole(second);
            second.exec(QStringLiteral("UPDATE users SET revision = revision + 1;"));
            whole.commit();
        };
        const struct { const char *holder; QString held; std::function<void()> change; bool waits; } cases[] = {
            {"alpha's writer", writer.arg(s.alpha), save_zeta, false},
            {"zeta's writer", writer.arg(s.zeta), save_zeta, true},
            {"a writer of the whole database", QStringLiteral("pg_advisory_xact_lock(7320151)"), save_zeta, true},
            {"alpha's writer, for the whole database", writer.arg(s.alpha), change_users, true},
            {"zeta's writer in the program", {}, save_zeta, true},
        };
        for (const auto &c : cases) {
            std::optional<Transaction> program;
            if (c.held.isEmpty()) {
                program.emplace(db, WriteScope::calendar(qint32(s.zeta)));
                value("SELECT 1");  // its lock is taken
            } else {
                PQclear(PQexec(raw.get(), ("BEGIN; SELECT " + c.held).toUtf8().constData()));
            }
            const QString failed = db_failure(c.change);
            EXPECT_EQ(failed.startsWith(u"5 ") && failed.contains(QStringLiteral("in use")), c.waits)
                << c.holder << ": " << failed.toStdString();
            if (!program)
                PQclear(PQexec(raw.get(), "ROLLBACK"));
        }
    }
    // Inside a change of one calendar nothing wider begins.
    Transaction outer(db, WriteScope::calendar(qint32(s.zeta)));
    for (const auto &[inner, refused] : {std::pair(WriteScope::calendar(qint32(s.zeta)), false),
                                         std::pair(WriteScope::calendar(qint32(s.alpha)), true),
                                         std::pair(WriteScope::database(), true)}) {
        const QString failed = db_failure([&] { Transaction(db, inner).commit(); });
        EXPECT_EQ(failed.startsWith(u"513 A change of the whole database or of another calendar"), refused)
            << inner.calendar_id() << ": " << failed.toStdString();
    }
}

TEST(RecordSetText, ReadsQuotedValuesAndRefusesMalformedText)
{
    // The other forms are read in the stored-query tests; quoted text round-trips in the parser's fuzz target.
    EXPECT_EQ(parsed("PARAMETERS [Password] Text ( 255 )=''; SELECT Q011a.* FROM Q011a;"), u"Q011a Password:Text=");
    EXPECT_EQ(parsed("PARAMETERS [Password] Text ( 255 ); SELECT Q011a.* FROM Q011a;"), u"Q011a Password:Text");
    EXPECT_EQ(parsed("PARAMETERS CalendarID Long=3, [Year] Short=2024, NameTest Text ( 255 )='a''''b''; SELECT Q010.* "
                     "FROM Q010;'''; SELECT Q001.* FROM Q001;"),
              u"Q001 CalendarID:Long=3 Year:Short=2024 NameTest:Text=a''b'; SELECT Q010.* FROM Q010;'");
    EXPECT_EQ(sql_text_literal(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    const Refusal refusals[] = {
        {"", DbError::RecordSetSyntax},
        {"SELECT Q001.* FROM Q002;", DbError::RecordSetSyntax},
        {"SELECT Q001.* FROM Q001; DROP TABLE days;", DbError::RecordSetSyntax},
        {"PARAMETERS NameTest Text ( 255 )='open; SELECT Q001.* FROM Q001;", DbError::RecordSetSyntax},
        {"PARAMETERS CalendarID Long=12x; SELECT Q004.* FROM Q004;", DbError::RecordSetSyntax},
        {"PARAMETERS CalendarID Long=5 SELECT Q004.* FROM Q004;", DbError::RecordSetSyntax},
        {"PARAMETERS CalendarID Float=5; SELECT Q004.* FROM Q004;", DbError::RecordSetSyntax},
        {"PARAMETERS [Year Short=5; SELECT Q002.* FROM Q002;", DbError::RecordSetSyntax},
        {"PARAMETERS [Date] DateTime=#2/30/2024#; SELECT Q007.* FROM Q007;", DbError::BadParameterValue},
        {"PARAMETERS [Date] DateTime=#1/5/2024; SELECT Q007.* FROM Q007;", DbError::RecordSetSyntax},
        {"PARAMETERS [Year] Short=40000; SELECT Q002.* FROM Q002;", DbError::BadParameterValue},
        {"PARAMETERS RecordID Long=99999999999999999999999; SELECT Q004.* FROM Q004;", DbError::BadParameterValue},
    };
    for (const Refusal &c : refusals) {
        const QString refused = db_failure([&] { parsed(c.text); });
        EXPECT_EQ(refused.section(u' ', 0, 0).toInt(), c.number) << c.text;
        EXPECT_FALSE(refused.section(u' ', 1).isEmpty()) << c.text << ": no description";
    }
}

TEST(Scramble, KeyStreamIsTheStoredPasswordsKeyToTheLastByteAndItsOwnInverse)
{
    // Every character code over the whole key stream, every key piece in its place: scramble_known_answer.py
    // beside this file computes the digest from its own copy of the pieces and their order.
    QByteArray text(kMaxScrambleLength, 0);
    for (int i = 0; i < kMaxScrambleLength; ++i)
        text[i] = char(i % 256);
    const QByteArray once = scramble_text(text).value();
    EXPECT_EQ(QCryptographicHash::hash(once, QCryptographicHash::Sha256).toHex().toStdString(),
              "ca48e9dafef8302c8749aee7bdd23ec60ef19def7773eee4630e53e19ddd3253");
    EXPECT_EQ(scramble_text(once), text);
    EXPECT_EQ(scramble_text(QByteArray()), QByteArray());
    EXPECT_EQ(scramble_text(QByteArray(kMaxScrambleLength + 1, 'a')), std::nullopt);
}

TEST(DriveType, MapsFileSystemsToDriveKindsFindsTheInnermostMountAndChecksADatabasePath)
{
    // "/x" does not exist: the drive of the nearest existing folder counts.
    const std::pair<const char *, OpenStep> paths[] = {
        {"/x/QZDB.mdb", OpenStep::Opened}, {"/xQZDB.mdb", OpenStep::PathTooShort},  // 11 and 10 characters
        {"/data/qzdb.mdb", OpenStep::WrongFileName}, {"/data/QZDB.MDB", OpenStep::WrongFileName},
        {"/data/QZDB.mdb.bak", OpenStep::WrongFileName}, {"/dev/shm/QZDB.mdb", OpenStep::UnknownDrive},
        {"   ", OpenStep::UnknownDrive}};
    for (const auto &[path, step] : paths)
        EXPECT_EQ(check_database_path(QString::fromUtf8(path)), step) << path;
    struct Case { const char *filesystem; bool removable; DriveType expected; };
    const Case cases[] = {
        {"ext4", false, DriveType::Fixed},        {"fuseblk", false, DriveType::Fixed},
        {"vfat", true, DriveType::Removable},     {"ext4", true, DriveType::Removable},
        {"nfs4", false, DriveType::Network},      {"fuse.sshfs", false, DriveType::Network},
        {"iso9660", true, DriveType::CdRom},      {"tmpfs", false, DriveType::RamDisk},
        {"proc", false, DriveType::Undetermined}, {"", false, DriveType::Undetermined},
    };
    for (const Case &c : cases)
        EXPECT_EQ(drive_type_for_mount(QString::fromUtf8(c.filesystem), c.removable), c.expected) << c.filesystem;
    EXPECT_EQ(QList<int>({get_drive_type(QDir::currentPath()), get_drive_type(QStringLiteral("/dev/shm")),
                          get_drive_type(QString()), get_drive_type(QStringLiteral("/proc/self"))}), QList<int>({2, 0, 0, 0}));
    const QString mountinfo = QStringLiteral(
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "2 1 0:40 / /mnt/data rw - nfs4 server:/export rw\n"
        "3 1 8:17 / /mnt/data2 rw - vfat /dev/sdb1 rw\n"
        "4 2 0:41 / /mnt/data/ram rw shared:5 - tmpfs tmpfs rw\n"
        "5 1 0:42 / /media/My\\040Stick rw - vfat /dev/sdc1 rw\n"
        "6 3 0:43 / /mnt/data2 rw - ext4 /dev/sdd1 rw\n"  // later, over the vfat one
        "garbage line\n");
    const auto mount = [&](const char *path) {
        const MountEntry entry = find_mount(mountinfo, QString::fromUtf8(path));
        return QStringList{entry.mount_point, entry.source, entry.filesystem}.join(u' ');
    };
    EXPECT_EQ(mount("/home/a/QZDB.mdb"), u"/ /dev/sda1 ext4");
    EXPECT_EQ(mount("/mnt/data/QZDB.mdb"), u"/mnt/data server:/export nfs4");
    EXPECT_EQ(mount("/mnt/data2/QZDB.mdb"), u"/mnt/data2 /dev/sdd1 ext4");
    EXPECT_EQ(mount("/mnt/data/ram/x"), u"/mnt/data/ram tmpfs tmpfs");
    EXPECT_EQ(mount("/media/My Stick/QZDB.mdb"), u"/media/My Stick /dev/sdc1 vfat");
    EXPECT_TRUE(find_mount(QString(), QStringLiteral("/x")).filesystem.isEmpty());
}

TEST(OpenCalendarDatabase, OpensOnlyWithTheSecondPasswordAndIsNeverCreatedOverAFile)
{
    TestDatabase t;
    fill_sample(t.db());
    EXPECT_EQ(std::tuple(key_from_connect_string(kFirstConnectString), key_from_connect_string(kSecondConnectString)),
              std::tuple(QByteArray("tqd73kw5"), QByteArray("4718305296")));
    EXPECT_EQ(error_number([&] { create_calendar_database(t.path()); }), DbError::FileExists);
    t.close();
    OpenResult result = open_calendar_database(t.path());
    ASSERT_EQ(result.step, OpenStep::Opened);
    ASSERT_TRUE(result.database);
    EXPECT_EQ(RecordSet::open(*result.database, QStringLiteral("SELECT Q000.* FROM Q000;")).record_count(), 4);  // the sample's
}

TEST(ServerSql, NamesAndQuestionMarksBecomeNumberedParametersOutsideQuotes)
{
    struct Case { const char *sql, *server; QStringList parameters; };
    const Case cases[] = {
        {"SELECT a FROM t WHERE x = :CalendarID AND y.z = :CalendarID AND w = :Year;",
         "SELECT a FROM t WHERE x = $1 AND y.z = $1 AND w = $2", {":CalendarID", ":Year"}},
        {"UPDATE \"days\" SET \"a\" = ?, \"b\" = ? WHERE \"id\" = ?;", "UPDATE \"days\" SET \"a\" = $1, \"b\" = $2 WHERE \"id\" = $3",
         {"", "", ""}},
        {"SELECT ':no', \"a:b\", 'it''s :x', x::integer -- :comment ?\nFROM t WHERE v = :v_1",
         "SELECT ':no', \"a:b\", 'it''s :x', x::integer -- :comment ?\nFROM t WHERE v = $1", {":v_1"}},
        {"SELECT 1", "SELECT 1", {}},
    };
    for (const Case &c : cases) {
        const ServerSql sql = to_server_sql(QString::fromUtf8(c.sql));
        EXPECT_EQ(std::tuple(sql.text, sql.parameters), std::tuple(QByteArray(c.server), c.parameters)) << c.sql;
    }
    EXPECT_TRUE(is_calendar_server(QStringLiteral("postgresql://ann@db.example/dayvane?sslmode=require")));
    EXPECT_TRUE(is_calendar_server(QStringLiteral("host=/run/postgresql dbname=dayvane")));
    EXPECT_FALSE(is_calendar_server(QStringLiteral("/srv/share/QZDB.mdb")));
}

TEST(CalendarChange, ANoticeTellsAnIdAndARevisionAndNothingElse)
{
    const std::pair<const char *, std::optional<CalendarChange>> cases[] = {
        {"12:5", CalendarChange{12, 5}},
        {"1:-3", CalendarChange{1, -3}},
        {"2147483647:0", CalendarChange{2147483647, 0}},
        {"0:5", std::nullopt},
        {"-1:5", std::nullopt},
        {"2147483648:1", std::nullopt},
        {"1:99999999999", std::nullopt},
        {"12", std::nullopt},
        {"12:", std::nullopt},
        {"1:-", std::nullopt},
        {":5", std::nullopt},
        {"12:5:6", std::nullopt},
        {"12: 5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[payload, change] : cases)
        EXPECT_EQ(read_calendar_change(QByteArrayView(payload)), change) << payload;
}

// Passwords come out of an address as libpq reads it, the rest of the text stays as written.
TEST(ServerAddress, APasswordIsReadCutAndMaskedLeavingTheRestAsWritten)
{
    struct Case { const char *address, *stripped, *masked, *password; };
    const Case cases[] = {
        {R"(host=db dbname=x password='a b\'c' user=ann)", "host=db dbname=x user=ann",
         "host=db dbname=x password=*** user=ann", "a b'c"},
        {"host=db application_name='the password=none' password=pw", "host=db application_name='the password=none'",
         "host=db application_name='the password=none' password=***", "pw"},
        {R"(password = p\ w  host=db)", "host=db", "password = ***  host=db", "p w"},
        {"host=db password=pw dayvane_request_timeout=5", "host=db dayvane_request_timeout=5",
         "host=db password=*** dayvane_request_timeout=5", "pw"},
        {"postgresql://ann:p%40ss@host1:5432,host2:5433/db?sslmode=require",
         "postgresql://ann@host1:5432,host2:5433/db?sslmode=require",
         "postgresql://ann:***@host1:5432,host2:5433/db?sslmode=require", "p@ss"},
        {"postgresql://ann@%2Fvar%2Frun%2Fpostgresql/db?password=x%26y&connect_timeout=3",
         "postgresql://ann@%2Fvar%2Frun%2Fpostgresql/db?connect_timeout=3",
         "postgresql://ann@%2Fvar%2Frun%2Fpostgresql/db?password=***&connect_timeout=3", "x&y"},
        {"postgres:///db?host=/tmp&password=pw", "postgres:///db?host=/tmp", "postgres:///db?host=/tmp&password=***", "pw"},
        {"postgresql://h1,h2/db", "postgresql://h1,h2/db", "postgresql://h1,h2/db", ""},
        {"host=db1,db2 port=5432,5433 password=pw dbname=x target_session_attrs=read-write dayvane_request_timeout=5",
         "host=db1,db2 port=5432,5433 dbname=x target_session_attrs=read-write dayvane_request_timeout=5",
         "host=db1,db2 port=5432,5433 password=*** dbname=x target_session_attrs=read-write dayvane_request_timeout=5", "pw"},
        {"/srv/share/password=x/QZDB.mdb", "/srv/share/password=x/QZDB.mdb", "/srv/share/password=x/QZDB.mdb", ""},
    };
    for (const Case &c : cases) {
        const QString address = QString::fromUtf8(c.address);
        EXPECT_EQ(std::tuple(without_password(address), masked(address), server_address_password(address)),
                  std::tuple(QString::fromUtf8(c.stripped), QString::fromUtf8(c.masked), QByteArray(c.password)))
            << c.address;
    }
    const QString limited = QStringLiteral("postgresql://h/db?dayvane_request_timeout=5");
    EXPECT_EQ(std::tuple(address_setting(limited, QStringLiteral("dayvane_request_timeout")),
                         without_setting(limited, QStringLiteral("dayvane_request_timeout"))),
              std::tuple(std::optional(QStringLiteral("5")), QStringLiteral("postgresql://h/db")));
}

// A year of days goes in a handful of requests; a write that finds its record gone fails the whole change.
TEST(ServerEngine, WritesOfAChangeTravelTogetherAndFailTogether)
{
    if (!TestServer::instance())
        GTEST_SKIP() << "the run started no database server";
    TestDatabase server{Backend::Server};
    Database &db = server.db();
    const Sample sample = fill_sample(db);
    const auto of_2025 = [&](const char *query) {
        return RecordSet::open(db, QStringLiteral("PARAMETERS CalendarID Long=%1, [Year] Short=2025; SELECT %2.* FROM %2;")
                                         .arg(sample.alpha).arg(QLatin1String(query)));
    };
    qint64 before = postgres_round_trips(db);
    {
        Transaction transaction(db);
        RecordSet years = of_2025("Q002");
        years.add_new();
        write_record(years, {{"CalendarLink", sample.alpha}, {"YearVal", 2025}});
        const qint64 year = years.last_added_id();
        RecordSet days = of_2025("Q003");
        for (QDate date(2025, 1, 1); date.year() == 2025; date = date.addDays(1)) {
            days.add_new();
            write_record(days, {{"NameLink", sample.alpha}, {"YearLink", year}, {"DateVal", date},
                                {"minutes1", date.dayOfWeek() < 6 ? 480 : 0}});
        }
        days.move_last();
        EXPECT_EQ(days.field(QStringLiteral("DateVal")).toDate(), QDate(2025, 12, 31));
        EXPECT_GT(days.field(QStringLiteral("id")).toLongLong(), 0);
        transaction.commit();
    }
    EXPECT_LE(postgres_round_trips(db) - before, 10);
    RecordSet days = of_2025("Q003");
    ASSERT_EQ(days.record_count(), 365);
    EXPECT_EQ(days.field(QStringLiteral("minutes1")).toInt(), 480);  // Wednesday 1 January
    // Edits of many rows go as one statement: every value as typed, nulls, a row edited twice keeping its last edit.
    const QString awkward = QStringLiteral("\"quoted\" \\ back\tslash\nnew line \u00e9\u20ac\U0001F600 '; --");
    {
        Transaction transaction(db);
        for (days.move_first(); !days.eof(); days.move_next()) {
            days.edit();
            write_record(days, {{"Date comment", awkward}, {"TimeSegments", QVariant()}, {"minutes2", 15}});
        }
        days.move_first();
        days.edit();
        write_record(days, {{"Date comment", QStringLiteral("edited again")}, {"TimeSegments", QVariant()}, {"minutes2", 30}});
        transaction.commit();
    }
    Statement awkward_ones = db.prepare(QStringLiteral("SELECT count(*) FROM days WHERE \"Date comment\" = ? "
                                                      "AND \"TimeSegments\" IS NULL AND minutes2 = 15"));
    awkward_ones.bind(1, awkward);
    ASSERT_TRUE(awkward_ones.step());
    EXPECT_EQ(awkward_ones.column(0).toInt(), 364);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT minutes2 FROM days WHERE \"Date comment\" = 'edited again' "
                                        "AND \"DateVal\" = '2025-01-01'")),
              30);
    // Another workstation deletes the first day after this one read it.
    open_existing_database(server.path())
        .exec(QStringLiteral("DELETE FROM days WHERE id = %1;").arg(days.field(QStringLiteral("id")).toLongLong()));
    before = postgres_round_trips(db);
    const QString failed = db_failure([&] {
        Transaction transaction(db);
        for (days.move_first(); !days.eof(); days.move_next()) {
            days.edit();
            write_record(days, {{"minutes2", 60}});
        }
        transaction.commit();
    });
    EXPECT_EQ(failed.section(u' ', 0, 0).toInt(), DbError::RecordChanged) << failed.toStdString();
    EXPECT_LE(postgres_round_trips(db) - before, 3);
    RecordSet after = of_2025("Q003");
    EXPECT_EQ(after.record_count(), 364);
    EXPECT_EQ(after.field(QStringLiteral("minutes2")).toInt(), 15);  // not the failed change's 60
}

// The next request connects again; keepalives are on unless the address says otherwise.
TEST(ServerEngine, ARequestUnansweredWithinItsLimitIsCancelledAsALostConnection)
{
    if (!TestServer::instance())
        GTEST_SKIP() << "the run started no database server";
    TestDatabase server{Backend::Server};
    Database db = Database::connect(server.path() + QStringLiteral(" dayvane_request_timeout=2 keepalives_idle=7"));
    QStringList options;
    PQconninfoOption *info = PQconninfo(postgres_handle(db));
    for (PQconninfoOption *o = info; o && o->keyword; ++o)
        if (o->val && (QByteArray(o->keyword).startsWith("keepalives") || QByteArray(o->keyword).startsWith("tcp_user")))
            options << QStringLiteral("%1=%2").arg(QLatin1String(o->keyword), QLatin1String(o->val));
    PQconninfoFree(info);
    options.sort();
    EXPECT_EQ(options.join(u' '), u"keepalives=1 keepalives_count=3 keepalives_idle=7 keepalives_interval=10 tcp_user_timeout=60000");
    // The limit's key is the program's own, in either form of address.
    const QString folder = server.path().section(u' ', 0, 0).mid(5), name = server.path().section(QStringLiteral("dbname="), 1);
    EXPECT_EQ(error_number([&] { Database::connect(QStringLiteral("postgresql://postgres@/%1?dayvane_request_timeout=1&host=%2").arg(name, folder)); }), 0);
    EXPECT_EQ(error_number([&] { Database::connect(server.path() + QStringLiteral(" dayvane_request_timeout=soon")); }), DbError::BadAddress);
    // The backend of the connection, stopped as a hung server would be.
    struct Stopped
    {
        explicit Stopped(qint64 pid) : pid(pid_t(pid)) { ::kill(this->pid, SIGSTOP); }
        ~Stopped() { ::kill(pid, SIGCONT); }
        pid_t pid;
    };
    const struct { const char *what; std::function<void()> request; int number; } cases[] = {
        {"answered within the limit", [&] { scalar(db, QStringLiteral("SELECT 1 FROM pg_sleep(0.5)")); }, 0},
        {"answered past it", [&] { scalar(db, QStringLiteral("SELECT 1 FROM pg_sleep(20)")); }, DbError::ServerGone},
        {"a stopped server", [&] {
             const Stopped stopped(scalar(db, QStringLiteral("SELECT pg_backend_pid()")));
             scalar(db, QStringLiteral("SELECT 1"));
         }, DbError::ServerGone},
        {"a stopped server during a change", [&] {
             const Stopped stopped(scalar(db, QStringLiteral("SELECT pg_backend_pid()")));
             Transaction transaction(db);
             db.exec(QStringLiteral("SELECT 1;"));
             transaction.commit();
         }, DbError::ServerGone},
    };
    for (const auto &c : cases) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(error_number(c.request), c.number) << c.what;
        EXPECT_LT(timer.elapsed(), 15000) << c.what;
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT 2")), 2) << c.what;
    }
}

// Told as saved when the server kept it, as not saved when it never got to its COMMIT; saved, the connection serves on.
TEST(ServerEngine, AChangeCutOffWhileSavingIsToldWhatTheServerKept)
{
    if (!TestServer::instance())
        GTEST_SKIP() << "the run started no database server";
    // A cluster of its own: every COMMIT on it waits for a standby that never comes.
    const std::unique_ptr<TestServer> own = TestServer::start_own();
    const QString address = own->create_database();
    Database admin = Database::connect(own->admin_address());
    qint64 zeta = 0;
    {
        Database setup = Database::connect(address);
        create_schema(setup);
        zeta = fill_sample(setup).zeta;
    }
    admin.exec(QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = 'nonexistent';"));
    scalar(admin, QStringLiteral("SELECT 1 FROM pg_reload_conf()"));
    const auto waits_for_standby = [&] {
        Database fresh = Database::connect(address);
        Statement show = fresh.prepare(QStringLiteral("SHOW synchronous_standby_names"));
        return show.step() && show.column(0).toString() == u"nonexistent";
    };
    for (int i = 0; i < 100 && !waits_for_standby(); ++i)
        QThread::msleep(50);
    const QDate first(2024, 1, 1), last(2024, 12, 31);
    // A minute more on each of zeta's days, as the editor saves a range.
    const auto add_a_minute = [&](Database &db, const std::function<void()> &cut) {
        const qint32 revision = qint32(scalar(db, QStringLiteral("SELECT revision FROM calendars WHERE id = %1").arg(zeta)));
        change_calendar_days(db, qint32(zeta), revision, first, last, [&](std::vector<DayState> &days) {
            db.exec(QStringLiteral("UPDATE days SET minutes1 = minutes1 + 1 WHERE \"NameLink\" = %1;").arg(zeta));
            for (DayState &day : days)
                ++day.minutes1;
            if (cut)
                cut();
            return QStringLiteral("A minute added");
        });
    };
    const auto end_own_backend = [&](Database &db) {
        scalar(admin, QStringLiteral("SELECT 1 FROM pg_terminate_backend(%1, 10000)").arg(PQbackendPID(postgres_handle(db))));
    };
    const struct { const char *what, *address; bool cut_waiting_commit; std::function<void(Database &)> change; bool saved; const char *told; } cases[] = {
        {"ended while its COMMIT waits", "", true, [&](Database &db) { add_a_minute(db, {}); }, true, ""},
        {"past its request limit while its COMMIT waits", " dayvane_request_timeout=1", false,
         [&](Database &db) { add_a_minute(db, {}); }, true, ""},
        {"ended before its COMMIT was sent", "", false, [&](Database &db) { add_a_minute(db, [&] { end_own_backend(db); }); },
         false, "A change that was not finished was not saved"},
        {"ended before the batch with its COMMIT was sent", "", false, [&](Database &db) {
             Transaction transaction(db);
             db.exec(QStringLiteral("UPDATE days SET minutes1 = minutes1 + 1;"));
             end_own_backend(db);
             db.prepare(QStringLiteral("UPDATE days SET minutes2 = 1")).send();
             transaction.commit();
         }, false, "A change that was not finished was not saved"},
    };
    for (const auto &c : cases) {
        Database db = Database::connect(address + QLatin1String(c.address));
        const int before = read_day_states(db, qint32(zeta), first, last).front().minutes1;
        std::thread cutter;
        if (c.cut_waiting_commit) {
            cutter = std::thread([&] {
                Database watcher = Database::connect(own->admin_address());
                const QString end_waiting = QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM (SELECT pid FROM "
                                                           "pg_stat_activity WHERE wait_event = 'SyncRep' OFFSET 0) w");
                for (int i = 0; i < 600 && scalar(watcher, end_waiting) == 0; ++i)
                    QThread::msleep(50);
            });
        }
        const QString failed = db_failure([&] { c.change(db); });
        if (cutter.joinable())
            cutter.join();
        EXPECT_EQ(failed.section(u' ', 0, 0).toInt(), c.saved ? 0 : int(DbError::ServerGone)) << c.what;
        EXPECT_TRUE(failed.contains(QLatin1String(c.told))) << c.what << ": " << failed.toStdString();
        // Read through the same engine: a new session, its statements prepared anew.
        EXPECT_EQ(read_day_states(db, qint32(zeta), first, last).front().minutes1, before + (c.saved ? 1 : 0)) << c.what;
    }
}
