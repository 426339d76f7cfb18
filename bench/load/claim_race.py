#!/usr/bin/env python3
"""50 clients of one account claim the same 1,000 paid orders at once, spread over the given
back-end ports. Prints how often each order came back credited; exits 1 unless every order
was credited exactly once."""
import json
import random
import sys
import threading
import time
import urllib.request

CLIENTS = 50
ORDERS = 1000


def post(port, path, record, token=""):
    body = json.dumps({"requestData": record, "request_data": "", "sign": "", "timestamp": 0}).encode()
    request = urllib.request.Request(f"http://127.0.0.1:{port}{path}", data=body, method="POST",
                                     headers={"Content-Type": "application/json", "X-Token": token})
    with urllib.request.urlopen(request, timeout=120) as reply:
        return json.loads(reply.read())


def main():
    ports = [int(p) for p in sys.argv[1].split(",")]
    email, password = f"race-{random.randrange(10**9)}@example.com", "race-pass-1"
    assert post(ports[0], "/hpay/sys/register", {"email": email, "password": password})["code"] == 200
    login = post(ports[0], "/hpay/sys/login", {"email": email, "password": password})["data"]
    user_id, token = login["id"], login["token"]

    orders = []
    for i in range(ORDERS):
        link = post(ports[i % len(ports)], "/hpay/link",
                    {"amount": "0.99", "channel": "card", "currency": "USD", "item_type": 1, "item_count": 10,
                     "account_info": {"user_id": user_id}}, token)
        assert link["code"] == 200, link
        order = link["data"]["ks"]
        paid = urllib.request.Request(f"http://127.0.0.1:{ports[0]}/admin/orders/pay?id={order}", data=b"",
                                      method="POST")
        with urllib.request.urlopen(paid) as reply:
            assert reply.status == 200
        orders.append(order)

    # Every client logs in on its own and asks for all orders, each in its own order.
    tokens = [post(ports[c % len(ports)], "/hpay/sys/login", {"email": email, "password": password})["data"]["token"]
              for c in range(CLIENTS)]
    start = threading.Barrier(CLIENTS)
    won = [None] * CLIENTS
    failures = []

    def client(c):
        mine = orders[:]
        random.shuffle(mine)
        start.wait()
        try:
            reply = post(ports[c % len(ports)], "/hpay/reward/claim",
                         {"rewardOrderIds": mine, "userId": int(user_id)}, tokens[c])
            if reply["code"] != 200:
                failures.append(reply)
            won[c] = [r["orderId"] for r in (reply["data"] or {}).get("claim_rewards", [])]
        except Exception as error:  # noqa: BLE001 - any failure is reported
            failures.append(repr(error))

    began = time.monotonic()
    threads = [threading.Thread(target=client, args=(c,)) for c in range(CLIENTS)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    elapsed = time.monotonic() - began

    credits = {order: 0 for order in orders}
    for claimed in won:
        for order in claimed or []:
            credits[order] += 1
    once = sum(1 for n in credits.values() if n == 1)
    twice = sum(1 for n in credits.values() if n > 1)
    never = sum(1 for n in credits.values() if n == 0)
    winners = sum(1 for claimed in won if claimed)
    print(f"claims: clients={CLIENTS} orders={ORDERS} processes={len(ports)} seconds={elapsed:.2f} "
          f"credited_once={once} credited_more={twice} never={never} clients_with_credits={winners} "
          f"failed_requests={len(failures)}")
    for failure in failures[:5]:
        print("failure:", failure)
    print(f"account={user_id}")
    return 0 if once == ORDERS and not failures else 1


if __name__ == "__main__":
    sys.exit(main())
