// Table names, column names and CREATE texts of the application's database (Qt texts).
#pragma once

// Names and CREATE texts of the application's database tables. Every file that
// includes this header gets its own copies, built during its static
// initialisation in the order written here (each statement after its names).

#include <QString>

// Camera table: one row per registered camera.
static const QString S_BRQ_TABLE_CAMERA = QStringLiteral("OBJ_P2P_CAMERA_TABLE");
static const QString S_BRQ_TABEL_CAMERA_FIELD_ID = QStringLiteral("ID");
static const QString S_BRQ_TABEL_CAMERA_FIELD_NAME = QStringLiteral("name");
static const QString S_BRQ_TABEL_CAMERA_FIELD_DID = QStringLiteral("did");
static const QString S_BRQ_TABEL_CAMERA_FIELD_USER = QStringLiteral("user");
static const QString S_BRQ_TABEL_CAMERA_FIELD_PWD = QStringLiteral("pwd");
static const QString S_BRQ_TABEL_CAMERA_FIELD_TYPE = QStringLiteral("dev_type");
static const QString S_BRQ_TABEL_CAMERA_FIELD_GROUP = QStringLiteral("dev_group");
static const QString S_BRQ_TABEL_CAMERA_FIELD_RESERVE1 = QStringLiteral("reserve1");
static const QString S_BRQ_TABEL_CAMERA_FIELD_RESERVE2 = QStringLiteral("reserve2");
static const QString S_SBRQ_SQL_CREATE_TABLE_CAMERA =
    QStringLiteral(
        "create table %1(%2 INTEGER primary key, %3 VARCHAR(64),%4 VARCHAR(64),%5 VARCHAR(32),"
        "%6 VARCHAR(32),%7 VARCHAR(32),%8 VARCHAR(64),%9 VARCHAR(10), %10 VARCHAR(320));")
        .arg(S_BRQ_TABLE_CAMERA)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_ID)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_NAME)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_DID)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_USER)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_PWD)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_TYPE)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_GROUP)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_RESERVE1)
        .arg(S_BRQ_TABEL_CAMERA_FIELD_RESERVE2);

// Snapshot-path table: created with the file, not used otherwise.
static const QString S_BRQ_TABLE_PICPATH = QStringLiteral("OBJ_P2P_PICPATH_TABLE");
static const QString S_BRQ_TABLE_PICPATH_FIELD_ID = QStringLiteral("ID");
static const QString S_BRQ_TABLE_PICPATH_FIELD_DID = QStringLiteral("did");
static const QString S_BRQ_TABLE_PICPATH_FIELD_PICTIME = QStringLiteral("pictime");
static const QString S_BRQ_TABLE_PICPATH_FIELD_PICPATH = QStringLiteral("picpath");
static const QString S_BRQ_TABLE_PICPATH_FIELD_RESERVE1 = QStringLiteral("reserve1");
static const QString S_BRQ_TABLE_PICPATH_FIELD_RESERVE2 = QStringLiteral("reserve2");
static const QString S_BRQ_SQL_CREATE_TABLE_PICPATH =
    QStringLiteral(
        "create table %1(%2 INTEGER primary key, %3 VARCHAR(64),%4 VARCHAR(64),%5 VARCHAR(256),"
        "%6 NUMERIC, %7 VARCHAR(320));")
        .arg(S_BRQ_TABLE_PICPATH)
        .arg(S_BRQ_TABLE_PICPATH_FIELD_ID)
        .arg(S_BRQ_TABLE_PICPATH_FIELD_DID)
        .arg(S_BRQ_TABLE_PICPATH_FIELD_PICTIME)
        .arg(S_BRQ_TABLE_PICPATH_FIELD_PICPATH)
        .arg(S_BRQ_TABLE_PICPATH_FIELD_RESERVE1)
        .arg(S_BRQ_TABLE_PICPATH_FIELD_RESERVE2);

// Record-path table: created with the file, not used otherwise.
static const QString S_BRQ_TABLE_RECPATH = QStringLiteral("OBJ_P2P_RECPATH_TABLE");
static const QString S_BRQ_TABLE_RECPATH_FIELD_ID = QStringLiteral("ID");
static const QString S_BRQ_TABLE_RECPATH_FIELD_DID = QStringLiteral("did");
static const QString S_BRQ_TABLE_RECPATH_FIELD_PICTIME = QStringLiteral("pictime");
static const QString S_BRQ_TABLE_RECPATH_FIELD_PATH = QStringLiteral("path");
static const QString S_BRQ_TABLE_RECPATH_FIELD_RESERVE1 = QStringLiteral("reserve1");
static const QString S_BRQ_TABLE_RECPATH_FIELD_RESERVE2 = QStringLiteral("reserve2");
static const QString S_BRQ_SQL_CREATE_TABLE_RECPATH =
    QStringLiteral(
        "create table %1(%2 INTEGER primary key, %3 VARCHAR(64),%4 VARCHAR(64),%5 VARCHAR(256),"
        "%6 NUMERIC, %7 VARCHAR(320));")
        .arg(S_BRQ_TABLE_RECPATH)
        .arg(S_BRQ_TABLE_RECPATH_FIELD_ID)
        .arg(S_BRQ_TABLE_RECPATH_FIELD_DID)
        .arg(S_BRQ_TABLE_RECPATH_FIELD_PICTIME)
        .arg(S_BRQ_TABLE_RECPATH_FIELD_PATH)
        .arg(S_BRQ_TABLE_RECPATH_FIELD_RESERVE1)
        .arg(S_BRQ_TABLE_RECPATH_FIELD_RESERVE2);
