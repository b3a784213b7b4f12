#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

struct DemoContext;

// The occurrences of the clients in every situation relative to the reference date (pending on time,
// pending late, in follow-up, concluded on time, concluded late), with their observation lines,
// follow-ups, responses and time entries; each time entry with its twin in the suite's time
// entries, beside entries of other modules.
class OccurrenceGenerator {
public:
    explicit OccurrenceGenerator(DemoContext& context) : c_(context) {}
    void run();

    enum Situation { PendingOnTime, PendingLate, ConcludedOnTime, ConcludedLate };

private:
    struct Plan;

    std::vector<int> occurrencesPerClient();
    Plan plan(int client);
    void write(int client, int number, const Plan& p);
    void observation(const QString& key, const QString& text);
    void followUps(const QString& key, const Plan& p, int client);
    void responses(const QString& key, const Plan& p);
    void timeEntries(const QString& key, const Plan& p);
    void otherModulesEntries();

    // A free period of a resource on a day, in half hours from 08:00; -1 when none was found.
    int reserve(int resource, const QDate& day, int earliestMinute, int length);

    // Distinct (day, minute) moments of an occurrence's entries.
    bool pickMoment(const Plan& p, QDate* day, int* minute);

    DemoContext& c_;
    int cadocor_ = -1, obsocor_ = -1, histocor_ = -1, respocor_ = -1, horas_ = -1, apontamento_ = -1;
    QHash<qint64, quint32> busy_;  // resource and day -> taken half hours
    QHash<qint64, bool> moments_;  // moments used by the current occurrence
    long long sampleStep_ = 1;
    long long written_ = 0;
};
