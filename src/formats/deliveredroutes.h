// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QList>
#include <QString>

// The route files delivered with the program, "NN-key.csv" under data/routes,
// built in. Each is read into the rules' route with what the store keeps
// beside it: the key a later version finds it again by, its number and its
// licence.
namespace DeliveredRoutes {

struct File
{
    QString key; // "tokaido-honsen"
    int order = 0; // NN, the file's number
    QString licence;
    Routes::Route route; // no id: the store gives it one
};

// Where the delivered route files are built in.
QString folder();

// A delivered route file "NN-key.csv": the "# route:", "# reading:",
// "# source:" and "# licence:" lines, free "# " notes (among them
// "# name-en:", the English name, and "# facts-source:", where the facts come
// from), the header "name,reading,km,region,note,latitude,longitude" with an
// optional last column "facts" (see PointFacts) and the points. Throws an
// AppError naming the file and the line that is wrong.
File parse(const QString &fileName, const QString &content);
// Every "NN-key.csv" of the folder, in their numbers' order.
QList<File> read(const QString &folder);

} // namespace DeliveredRoutes
