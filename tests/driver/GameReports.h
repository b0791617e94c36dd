#pragma once

class JsonWriter;

// These add the fields of an answer to an open JSON object.
void ReportRecords(JsonWriter& answer);
void ReportBattle(JsonWriter& answer);
