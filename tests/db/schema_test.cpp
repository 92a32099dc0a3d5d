/*
 * Pins the table definitions twice: first as text, character by character, then as SQLite
 * understands them after running them. The second test creates the tables through CppSQLite3DB and
 * reads the columns back with the command-line tool. A change to a column name, type or order must
 * therefore be made in both tests.
 */
#include "brqdbtabledef.h"
#include "cppsqlite3db.h"
#include "sqlitetool.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

// Spacing counts too, such as the blank after the comma before reserve2. The lengths are a
// cross-check: the last two texts differ in size only because picpath is three characters longer
// than path, hence 157 and 154.
TEST(Schema, CreateTextsAreExact) {
    EXPECT_EQ(S_SBRQ_SQL_CREATE_TABLE_CAMERA,
              "create table OBJ_P2P_CAMERA_TABLE(ID INTEGER primary key, name VARCHAR(64),did VARCHAR(64),"
              "user VARCHAR(32),pwd VARCHAR(32),dev_type VARCHAR(32),dev_group VARCHAR(64),reserve1 VARCHAR(10), "
              "reserve2 VARCHAR(320));");
    EXPECT_EQ(S_SBRQ_SQL_CREATE_TABLE_CAMERA.size(), 212);
    EXPECT_TRUE(S_SBRQ_SQL_CREATE_TABLE_CAMERA.contains(", reserve2 VARCHAR(320)"));
    EXPECT_FALSE(S_SBRQ_SQL_CREATE_TABLE_CAMERA.contains("OBJ_P2P_CAMERA_TABLE0"));

    EXPECT_EQ(S_BRQ_SQL_CREATE_TABLE_PICPATH,
              "create table OBJ_P2P_PICPATH_TABLE(ID INTEGER primary key, did VARCHAR(64),pictime VARCHAR(64),"
              "picpath VARCHAR(256),reserve1 NUMERIC, reserve2 VARCHAR(320));");
    EXPECT_EQ(S_BRQ_SQL_CREATE_TABLE_PICPATH.size(), 157);
    EXPECT_EQ(S_BRQ_SQL_CREATE_TABLE_RECPATH,
              "create table OBJ_P2P_RECPATH_TABLE(ID INTEGER primary key, did VARCHAR(64),pictime VARCHAR(64),"
              "path VARCHAR(256),reserve1 NUMERIC, reserve2 VARCHAR(320));");
    EXPECT_EQ(S_BRQ_SQL_CREATE_TABLE_RECPATH.size(), 154);
}

TEST(Schema, CreatedTablesAsSqliteSeesThem) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("schema.db").toStdString();
    {
        // The inner block ends the connection's life before the tool opens the same file.
        CppSQLite3DB db;
        db.open(file.c_str());
        // The UTF-8 copy made by toUtf8 is a temporary that lives until execDML returns, so the
        // pointer stays valid for the call.
        for (const QString* sql :
             {&S_SBRQ_SQL_CREATE_TABLE_CAMERA, &S_BRQ_SQL_CREATE_TABLE_PICPATH, &S_BRQ_SQL_CREATE_TABLE_RECPATH})
            db.execDML(sql->toUtf8().constData());
    }
    // pragma table_info: cid|name|type|notnull|default|pk
    EXPECT_EQ(SqliteTool(file, "pragma table_info(OBJ_P2P_CAMERA_TABLE);"),
              "0|ID|INTEGER|0||1\n1|name|VARCHAR(64)|0||0\n2|did|VARCHAR(64)|0||0\n3|user|VARCHAR(32)|0||0\n"
              "4|pwd|VARCHAR(32)|0||0\n5|dev_type|VARCHAR(32)|0||0\n6|dev_group|VARCHAR(64)|0||0\n"
              "7|reserve1|VARCHAR(10)|0||0\n8|reserve2|VARCHAR(320)|0||0\n");
    // Declared types come back as written, length included. Only ID has pk 1, and its notnull flag
    // stays 0 because the definition has no NOT NULL.
    EXPECT_EQ(SqliteTool(file, "pragma table_info(OBJ_P2P_PICPATH_TABLE);"),
              "0|ID|INTEGER|0||1\n1|did|VARCHAR(64)|0||0\n2|pictime|VARCHAR(64)|0||0\n3|picpath|VARCHAR(256)|0||0\n"
              "4|reserve1|NUMERIC|0||0\n5|reserve2|VARCHAR(320)|0||0\n");
    // Same layout as the picture table except for column 3, which is path here.
    EXPECT_EQ(SqliteTool(file, "pragma table_info(OBJ_P2P_RECPATH_TABLE);"),
              "0|ID|INTEGER|0||1\n1|did|VARCHAR(64)|0||0\n2|pictime|VARCHAR(64)|0||0\n3|path|VARCHAR(256)|0||0\n"
              "4|reserve1|NUMERIC|0||0\n5|reserve2|VARCHAR(320)|0||0\n");
}
