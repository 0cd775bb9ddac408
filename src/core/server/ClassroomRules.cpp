/*
 * Produces the SQL that installs the classroom's rule functions, and the two signature lists that
 * decide who may run them. SetUpClassroom runs the script from ClassroomFunctionsSql inside its
 * migration-locked transaction. It then revokes table rights, grants EXECUTE on each
 * PupilFunctions entry to the pupil role and revokes each RuleHelpers entry from it.
 * CheckClassroom probes the last PupilFunctions entry to tell whether setup happened. Inside the
 * script, roster changes take advisory lock 7302 and statistics changes lock 7303, the same keys
 * ServerStore's own writes use, so a pupil's call and a teacher's save wait for each other; the
 * player and game changes then bump the store_versions rows they touch, which ReadTables on other
 * copies notices.
 */
#include "core/server/ClassroomRules.h"

namespace gallowsby {
namespace {

// @SCHEMA@ stands for the tables' schema, quoted. Every function that pupils call runs with its
// owner's rights and a search_path of that schema alone (then pg_temp, searched last), so nothing a
// caller creates elsewhere is found in its place.
constexpr std::string_view FunctionsSql = R"SQL(
CREATE OR REPLACE FUNCTION gallowsby_proof_matches(stored text, proofs text[]) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT stored = ANY (proofs)
      OR (stored NOT LIKE '$argon2id$%'
          AND 'sha256:' || encode(sha256(convert_to(stored, 'UTF8')), 'hex') = ANY (proofs))
$$;

CREATE OR REPLACE FUNCTION gallowsby_hash_parts(stored text, OUT prefix text, OUT hash_chars integer)
LANGUAGE sql IMMUTABLE SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT left(stored, length(stored) - strpos(reverse(stored), '$') + 1), strpos(reverse(stored), '$') - 1
$$;

CREATE OR REPLACE FUNCTION gallowsby_roster_prefix() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT (gallowsby_hash_parts(password)).prefix FROM players
  WHERE password ~ '^\$argon2id\$v=19\$m=[0-9]+,t=[0-9]+,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]+$'
  ORDER BY id LIMIT 1
$$;

-- A new hash fits the roster: this program's shape and strength (and no more: every copy hashes a
-- candidate password with each stored salt and strength), and the roster's salt where it has one.
CREATE OR REPLACE FUNCTION gallowsby_hash_fits(hash text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @SCHEMA@, pg_temp AS $$
DECLARE
  parts text[] := regexp_match(hash,
    '^(\$argon2id\$v=19\$m=([0-9]{1,9}),t=([0-9]{1,4}),p=1\$[A-Za-z0-9+/]{22}\$)[A-Za-z0-9+/]{43}$');
  roster text := gallowsby_roster_prefix();
BEGIN
  RETURN parts IS NOT NULL AND parts[2]::integer BETWEEN 19456 AND 65536 AND parts[3]::integer BETWEEN 2 AND 4
     AND (roster IS NULL OR parts[1] = roster);
END $$;

CREATE OR REPLACE FUNCTION gallowsby_bump(store text) RETURNS void
LANGUAGE sql SET search_path = @SCHEMA@, pg_temp AS $$
  UPDATE store_versions SET version = version + 1 WHERE store_versions.store = gallowsby_bump.store
$$;

CREATE OR REPLACE FUNCTION gallowsby_refuse(code text, detail text) RETURNS void
LANGUAGE plpgsql SET search_path = @SCHEMA@, pg_temp AS $$
BEGIN
  RAISE EXCEPTION USING ERRCODE = code, MESSAGE = 'gallowsby: ' || detail;
END $$;

-- The salt and parameters of each stored password of a player (not its hash), so the player's copy
-- can make the proof of a typed password; "" for a password stored as typed.
CREATE OR REPLACE FUNCTION gallowsby_password_prefixes(player text)
RETURNS TABLE (prefix text, hash_chars integer)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT DISTINCT CASE WHEN password LIKE '$argon2id$%' THEN (gallowsby_hash_parts(password)).prefix ELSE '' END,
                  CASE WHEN password LIKE '$argon2id$%' THEN (gallowsby_hash_parts(password)).hash_chars ELSE 0 END
  FROM players WHERE name = player
$$;

-- The groups of stored passwords that one hash of a candidate is compared with.
CREATE OR REPLACE FUNCTION gallowsby_password_groups() RETURNS TABLE (prefix text, hash_chars integer)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT DISTINCT (gallowsby_hash_parts(password)).prefix, (gallowsby_hash_parts(password)).hash_chars
  FROM players WHERE password LIKE '$argon2id$%'
  UNION
  SELECT '', 0 WHERE EXISTS (SELECT 1 FROM players WHERE password NOT LIKE '$argon2id$%')
$$;

CREATE OR REPLACE FUNCTION gallowsby_login(player text, proofs text[]) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM players WHERE name = player AND gallowsby_proof_matches(password, proofs))
$$;

CREATE OR REPLACE FUNCTION gallowsby_password_taken(proofs text[]) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM players WHERE gallowsby_proof_matches(password, proofs))
$$;

-- A date a copy sends: today's, give or take a day for the clocks' time zones; else the server's.
CREATE OR REPLACE FUNCTION gallowsby_today(sent text) RETURNS date
LANGUAGE plpgsql STABLE SET search_path = @SCHEMA@, pg_temp AS $$
DECLARE
  day date := gallowsby_date(sent);
BEGIN
  IF day IS NULL OR abs(day - current_date) > 1 THEN RETURN current_date; END IF;
  RETURN day;
END $$;

CREATE OR REPLACE FUNCTION gallowsby_add_player(player text, start_date text, hash text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
BEGIN
  PERFORM pg_advisory_xact_lock(7302);
  IF player IS NULL OR player !~ '^[0-9A-Za-z_-]+$' THEN
    PERFORM gallowsby_refuse('GB001', 'not a player name');
  END IF;
  IF EXISTS (SELECT 1 FROM players p WHERE rtrim(p.name, ' ') = rtrim(player, ' ')) THEN
    PERFORM gallowsby_refuse('GB002', 'the name is taken');
  END IF;
  IF (SELECT count(*) FROM players) >= 999 THEN
    PERFORM gallowsby_refuse('GB003', 'the roster is full');
  END IF;
  IF hash IS NULL OR NOT gallowsby_hash_fits(hash) THEN
    PERFORM gallowsby_refuse('GB004', 'the password was not hashed with the roster salt');
  END IF;
  IF EXISTS (SELECT 1 FROM players p WHERE p.password = hash) THEN
    PERFORM gallowsby_refuse('GB005', 'the password is taken');
  END IF;
  INSERT INTO players (name, start_date, password, status, experience)
  VALUES (player, gallowsby_today(start_date), hash, 'ACTIVE', 'Newbie');
  PERFORM gallowsby_bump('players');
END $$;

-- One word's play of a player whose password the copy proves: the game record, and the player's
-- statistics counted by the server (a first word makes the player's record).
CREATE OR REPLACE FUNCTION gallowsby_record_game(player text, proofs text[], game_date text, word text,
  category text, outcome text, letters integer, right_guesses integer, wrong_guesses integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
DECLARE
  record_id bigint;
  kind text;
  counted text;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM players p WHERE p.name = player AND p.status = 'ACTIVE'
                 AND gallowsby_proof_matches(p.password, proofs)) THEN
    PERFORM gallowsby_refuse('GB006', 'the password proof does not hold');
  END IF;
  IF outcome IS NULL OR outcome NOT IN ('W', 'L', 'quit') THEN
    PERFORM gallowsby_refuse('GB008', 'not an outcome');
  END IF;
  IF outcome = 'quit' THEN
    IF NOT EXISTS (SELECT 1 FROM words w WHERE w.word = gallowsby_record_game.word) THEN
      PERFORM gallowsby_refuse('GB007', 'the word is not on the list');
    END IF;
  ELSE
    IF NOT EXISTS (SELECT 1 FROM words w WHERE w.word = gallowsby_record_game.word
                   AND w.category = gallowsby_record_game.category) THEN
      PERFORM gallowsby_refuse('GB007', 'the word is not on the list');
    END IF;
    IF letters IS NULL OR right_guesses IS NULL OR wrong_guesses IS NULL
       OR letters < 1 OR letters > char_length(word) OR right_guesses < 0 OR right_guesses > letters
       OR wrong_guesses < 0 OR wrong_guesses > 10
       OR (outcome = 'L' AND wrong_guesses <> 10) OR (outcome = 'W' AND wrong_guesses = 10) THEN
      PERFORM gallowsby_refuse('GB008', 'not a play of this word');
    END IF;
  END IF;
  IF (SELECT count(*) FROM games) >= 99999 THEN
    PERFORM gallowsby_refuse('GB009', 'the game memory is full');
  END IF;

  PERFORM pg_advisory_xact_lock(7303);
  SELECT min(s.id) INTO record_id FROM stats s WHERE s.player = gallowsby_record_game.player;
  IF record_id IS NULL THEN
    INSERT INTO stats (player, host_number, games_completed, games_cancelled, sum_places, sum_things,
      sum_phrase, sum_people, sum_sports, win_places, win_things, win_phrase, win_people, win_sports,
      loss_places, loss_things, loss_phrase, loss_people, loss_sports, sum_word_length, right_guesses,
      wrong_guesses)
    VALUES (player, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
    RETURNING id INTO record_id;
  END IF;
  IF outcome = 'quit' THEN
    UPDATE stats SET games_cancelled = games_cancelled + 1 WHERE id = record_id;
  ELSE
    UPDATE stats s SET games_completed = s.games_completed + 1,
                       sum_word_length = s.sum_word_length + letters,
                       right_guesses = s.right_guesses + gallowsby_record_game.right_guesses,
                       wrong_guesses = s.wrong_guesses + gallowsby_record_game.wrong_guesses
    WHERE s.id = record_id;
    kind := CASE upper(category) WHEN 'PLACE' THEN 'places' WHEN 'THING' THEN 'things'
              WHEN 'PHRASE' THEN 'phrase' WHEN 'PEOPLE' THEN 'people' WHEN 'SPORTS' THEN 'sports' END;
    IF kind IS NOT NULL THEN
      counted := CASE outcome WHEN 'W' THEN 'win_' ELSE 'loss_' END || kind;
      EXECUTE format('UPDATE stats SET %I = %I + 1, %I = %I + 1 WHERE id = $1',
                     'sum_' || kind, 'sum_' || kind, counted, counted) USING record_id;
    END IF;
  END IF;
  INSERT INTO games (game_date, word, player, win_loss)
  VALUES (gallowsby_today(game_date), word, player, outcome);
  PERFORM gallowsby_bump('stats');
  PERFORM gallowsby_bump('games');
END $$;

CREATE OR REPLACE FUNCTION gallowsby_retire(player text, proofs text[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
DECLARE
  retired bigint;
BEGIN
  PERFORM pg_advisory_xact_lock(7302);
  SELECT max(p.id) INTO retired FROM players p WHERE p.name = player;
  IF retired IS NULL OR NOT (SELECT gallowsby_proof_matches(p.password, proofs) FROM players p WHERE p.id = retired) THEN
    PERFORM gallowsby_refuse('GB006', 'the password proof does not hold');
  END IF;
  IF (SELECT count(*) FROM players WHERE status = 'ACTIVE') < 2 THEN
    PERFORM gallowsby_refuse('GB010', 'the last active player stays');
  END IF;
  UPDATE players SET status = 'RETIRED' WHERE id = retired;
  PERFORM gallowsby_bump('players');
END $$;

CREATE OR REPLACE FUNCTION gallowsby_change_password(player text, proofs text[], hash text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
BEGIN
  PERFORM pg_advisory_xact_lock(7302);
  IF NOT EXISTS (SELECT 1 FROM players p WHERE p.name = player)
     OR EXISTS (SELECT 1 FROM players p WHERE p.name = player AND NOT gallowsby_proof_matches(p.password, proofs)) THEN
    PERFORM gallowsby_refuse('GB006', 'the password proof does not hold');
  END IF;
  IF hash IS NULL OR NOT gallowsby_hash_fits(hash) THEN
    PERFORM gallowsby_refuse('GB004', 'the password was not hashed with the roster salt');
  END IF;
  IF EXISTS (SELECT 1 FROM players p WHERE p.password = hash) THEN
    PERFORM gallowsby_refuse('GB005', 'the password is taken');
  END IF;
  UPDATE players p SET password = hash WHERE p.name = player;
  PERFORM gallowsby_bump('players');
END $$;

CREATE OR REPLACE FUNCTION gallowsby_mark_sent(token text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
  INSERT INTO sent_changes (token) VALUES (token)
$$;

CREATE OR REPLACE FUNCTION gallowsby_was_sent(token text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @SCHEMA@, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM sent_changes s WHERE s.token = gallowsby_was_sent.token)
$$;
)SQL";

} // namespace

// In the returned script, gallowsby_proof_matches accepts a stored value that equals one of the
// proofs, or one that is not an argon2id hash and whose 'sha256:' plus hex SHA-256 of its UTF-8
// bytes is among them. So login, password_taken, record_game, retire and change_password compare
// only proofs sent by the copy. A refusal goes through gallowsby_refuse, which raises the GB code
// as SQLSTATE with 'gallowsby: ' before the detail and aborts the caller's whole transaction.
std::string ClassroomFunctionsSql(const std::string& schema) {
    // A working copy of the constant text, since the placeholders are replaced in place in this
    // buffer.
    std::string sql(FunctionsSql);
    constexpr std::string_view Placeholder = "@SCHEMA@";
    // The search resumes after the text just inserted, so a schema name that itself contained
    // @SCHEMA@ is not replaced again. Example: a match at 120 replaced by the 6-character public
    // moves the next search start to 126.
    for (std::size_t at = sql.find(Placeholder); at != std::string::npos; at = sql.find(Placeholder, at)) {
        // The schema goes in as given, so it must arrive quoted already: SetUpClassroom passes
        // quote_ident(current_schema()), which turns a name such as My Class into "My Class"
        // before it lands in each SET search_path.
        sql.replace(at, Placeholder.size(), schema);
        at += schema.size();
    }
    // In the returned script, gallowsby_hash_parts cuts a stored hash after its last '$'. For
    // 'ab$cd', reverse gives 'dc$ba' with '$' at 3, so prefix is left(s, 5 - 3 + 1) = 'ab$' and
    // hash_chars is 2. gallowsby_hash_fits accepts a new hash only with m from 19456 to 65536, t
    // from 2 to 4, p=1, a 22-character salt and a 43-character hash. Once gallowsby_roster_prefix
    // finds the lowest-id stored hash of that shape, it also requires that same prefix.
    return sql;
}

// Built on the first call as a function-local static and returned by reference, so SetUpClassroom
// and CheckClassroom share one list. Each entry is a name with its IN argument types, the form
// that to_regprocedure, has_function_privilege and GRANT EXECUTE ON FUNCTION resolve; a type that
// differs from the CREATE FUNCTION line makes the grant fail. Order matters only at the end:
// CheckClassroom probes back(), gallowsby_was_sent(text), so whatever is appended last becomes the
// sign that a classroom was set up.
const std::vector<std::string>& PupilFunctions() {
    // ServerStore calls roster_prefix from RosterSalt, password_prefixes and login from Verify,
    // password_groups and password_taken from Taken, and was_sent from WasCommitted. It calls
    // add_player, change_password, retire, record_game and mark_sent from SendAsPupil. In
    // record_game, category 'Place' with outcome 'L' and 10 wrong guesses bumps games_completed,
    // sum_places and loss_places; outcome 'quit' only checks that the word is listed and bumps
    // games_cancelled.
    static const std::vector<std::string> functions{
        "gallowsby_roster_prefix()",
        "gallowsby_password_prefixes(text)",
        "gallowsby_password_groups()",
        "gallowsby_login(text, text[])",
        "gallowsby_password_taken(text[])",
        "gallowsby_add_player(text, text, text)",
        "gallowsby_record_game(text, text[], text, text, text, text, integer, integer, integer)",
        "gallowsby_retire(text, text[])",
        "gallowsby_change_password(text, text[], text)",
        "gallowsby_mark_sent(text)",
        "gallowsby_was_sent(text)",
    };
    return functions;
}

// These helpers run only inside the pupil functions: SetUpClassroom revokes them from PUBLIC and
// the pupil role, and the SECURITY DEFINER callers reach them with the owner's rights.
// gallowsby_hash_parts is listed with its one IN argument, since OUT parameters are not part of a
// signature. gallowsby_date and gallowsby_counter are made by the layout-2 migration, not by this
// script; gallowsby_today uses gallowsby_date and keeps a sent date only within one day of the
// server's current_date.
const std::vector<std::string>& RuleHelpers() {
    // REVOKE ALL ON FUNCTION needs each of these to exist, or the whole rights script fails inside
    // the setup transaction.
    static const std::vector<std::string> helpers{
        "gallowsby_proof_matches(text, text[])", "gallowsby_hash_parts(text)", "gallowsby_hash_fits(text)",
        "gallowsby_bump(text)",  "gallowsby_refuse(text, text)",    "gallowsby_today(text)",
        "gallowsby_date(text)",  "gallowsby_counter(text)",
    };
    return helpers;
}

} // namespace gallowsby
